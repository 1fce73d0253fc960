#!/usr/bin/env node
// Turns the schema and the .graphql documents into C++ operation, result and fragment types.
//
//   node codegen.mjs --schema schema.graphqls --operations DIR --fragments DIR --out DIR
//                    [--namespace orvo::graphql] [--include-prefix GraphQL]
//   node codegen.mjs --list-outputs --operations DIR --fragments DIR --out DIR
//
// The first form validates every document against the schema (graphql-js) and writes, under
// --out, Fragments/<Type>.hpp/.cpp, Operations/<Class>.hpp/.cpp and documents.json (every
// operation's query document and every fragment's text). Files whose content is unchanged are not
// rewritten. The second form prints the paths the first form writes, one per line.
import { existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { CppEmitter } from './lib/emit-cpp.mjs';
import { loadDefinitions, printDefinition, reachedFragments, validateDefinitions, withTypenames } from './lib/documents.mjs';
import { Model } from './lib/model.mjs';
import { queryClassName, typeName } from './lib/names.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const defaultGraphqlModule = resolve(here, '../../tests/peers/node_modules/graphql/index.mjs');

function parseArguments(argv) {
  const options = { namespace: 'orvo::graphql', includePrefix: 'GraphQL', graphqlModule: defaultGraphqlModule };
  const names = { '--schema': 'schema', '--operations': 'operations', '--fragments': 'fragments', '--out': 'out',
    '--namespace': 'namespace', '--include-prefix': 'includePrefix', '--graphql-module': 'graphqlModule' };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--list-outputs') options.listOutputs = true;
    else if (names[argv[i]] && i + 1 < argv.length) options[names[argv[i]]] = argv[++i];
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  for (const required of ['operations', 'fragments', 'out']) {
    if (!options[required]) throw new Error(`--${required} is required`);
  }
  if (!options.listOutputs && !options.schema) throw new Error('--schema is required');
  return options;
}

export async function loadGraphql(modulePath) {
  if (!existsSync(modulePath)) {
    throw new Error(`graphql-js not found at ${modulePath}; run scripts/setup (npm ci in tests/peers)`);
  }
  return import(pathToFileURL(modulePath).href);
}

// The names the documents define, read without parsing (for the build's list of outputs).
function definedNames(directory, keyword) {
  const pattern = new RegExp(`^\\s*${keyword}\\s+([_A-Za-z][_0-9A-Za-z]*)`, 'gm');
  return readdirSync(directory)
    .filter((f) => f.endsWith('.graphql'))
    .sort()
    .flatMap((f) => [...readFileSync(join(directory, f), 'utf8').matchAll(pattern)].map((m) => m[1]));
}

export function outputPaths(options) {
  const fragments = definedNames(options.fragments, 'fragment').map((n) => `Fragments/${typeName(n)}`);
  const operations = definedNames(options.operations, 'query').map((n) => `Operations/${queryClassName(n)}`);
  const stems = [...fragments, ...operations].sort();
  return [...stems.flatMap((s) => [`${s}.hpp`, `${s}.cpp`]), 'documents.json'].map((p) => join(options.out, p));
}

// Every generated file by its path below the output folder.
export function generate(graphql, { schemaText, fragmentDefinitions, operationDefinitions, namespace, includePrefix }) {
  const schema = graphql.buildSchema(schemaText);
  const fragmentsByName = new Map();
  for (const definition of fragmentDefinitions) {
    if (definition.kind !== graphql.Kind.FRAGMENT_DEFINITION) throw new Error('fragment folders hold fragments only');
    const name = definition.name.value;
    if (fragmentsByName.has(name)) throw new Error(`fragment ${name} is defined twice`);
    fragmentsByName.set(name, withTypenames(graphql, definition));
  }
  const operations = operationDefinitions.map((definition) => {
    if (definition.kind !== graphql.Kind.OPERATION_DEFINITION || definition.operation !== 'query' || !definition.name) {
      throw new Error('operation folders hold named queries only');
    }
    return withTypenames(graphql, definition);
  });

  const problems = validateDefinitions(graphql, schema, operations, fragmentsByName);
  if (problems.length > 0) throw new Error(`invalid documents:\n${problems.join('\n')}`);

  const model = new Model(graphql, schema, fragmentsByName);
  const emitter = new CppEmitter({ namespace, includePrefix });
  const files = new Map();
  const documents = { operations: {}, fragments: {} };

  for (const [name, definition] of fragmentsByName) {
    const text = printDefinition(graphql, definition);
    const type = model.fragmentType(name);
    const { header, source } = emitter.fragmentFiles(type, text);
    files.set(`Fragments/${type.name}.hpp`, header);
    files.set(`Fragments/${type.name}.cpp`, source);
    documents.fragments[name] = text;
  }
  for (const operation of operations) {
    const name = operation.name.value;
    const variables = (operation.variableDefinitions ?? []).map((v) => {
      if (graphql.print(v.type) !== 'Int') throw new Error(`${name}: only Int variables are supported`);
      return v.variable.name.value;
    });
    const definition = printDefinition(graphql, operation);
    const fragments = reachedFragments(graphql, operation, fragmentsByName);
    const dataType = model.operationType(operation);
    const { header, source } = emitter.queryFiles({ name, variables }, dataType, { definition, fragments });
    const className = queryClassName(name);
    files.set(`Operations/${className}.hpp`, header);
    files.set(`Operations/${className}.cpp`, source);
    documents.operations[name] = [definition, ...fragments.map((f) => documents.fragments[f] ?? printDefinition(graphql, fragmentsByName.get(f)))].join('\n');
  }
  files.set('documents.json', JSON.stringify(documents, null, 2) + '\n');
  return files;
}

function writeIfChanged(path, content) {
  if (existsSync(path) && readFileSync(path, 'utf8') === content) return;
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, content);
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  if (options.listOutputs) {
    process.stdout.write(outputPaths(options).join('\n') + '\n');
    return;
  }
  const graphql = await loadGraphql(options.graphqlModule);
  const files = generate(graphql, {
    schemaText: readFileSync(options.schema, 'utf8'),
    fragmentDefinitions: loadDefinitions(graphql, options.fragments).map((d) => d.node),
    operationDefinitions: loadDefinitions(graphql, options.operations).map((d) => d.node),
    namespace: options.namespace,
    includePrefix: options.includePrefix,
  });
  for (const [path, content] of files) writeIfChanged(join(options.out, path), content);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main().catch((error) => {
    process.stderr.write(`graphql-codegen: ${error.message}\n`);
    process.exit(1);
  });
}
