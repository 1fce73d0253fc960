#!/usr/bin/env node
// Validates every generated query document against the schema with graphql-js.
//
//   node validate.mjs --schema schema.graphqls --documents documents.json
//
// Exits 0 when every operation document is valid, 1 with one line per problem otherwise.
import { readFileSync } from 'node:fs';

import { defaultGraphqlModule, loadGraphql } from './codegen.mjs';

function argument(name) {
  const index = process.argv.indexOf(name);
  if (index < 0 || index + 1 >= process.argv.length) throw new Error(`${name} is required`);
  return process.argv[index + 1];
}

async function main() {
  const graphql = await loadGraphql(process.env.ORVO_GRAPHQL_MODULE ?? defaultGraphqlModule);
  const schema = graphql.buildSchema(readFileSync(argument('--schema'), 'utf8'));
  const { operations } = JSON.parse(readFileSync(argument('--documents'), 'utf8'));
  const names = Object.keys(operations);
  if (names.length === 0) throw new Error('no operation documents found');
  let problems = 0;
  for (const name of names) {
    const document = graphql.parse(operations[name]);
    for (const error of graphql.validate(schema, document)) {
      problems++;
      process.stderr.write(`${name}: ${error.message}\n`);
    }
  }
  if (problems > 0) process.exit(1);
  process.stdout.write(`${names.length} operation documents are valid\n`);
}

main().catch((error) => {
  process.stderr.write(`validate: ${error.message}\n`);
  process.exit(1);
});
