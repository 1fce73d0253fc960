// Loading, checking and printing the operation and fragment documents.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

export function loadDefinitions(graphql, directory) {
  const files = readdirSync(directory)
    .filter((f) => f.endsWith('.graphql'))
    .sort();
  const definitions = [];
  for (const file of files) {
    const document = graphql.parse(readFileSync(join(directory, file), 'utf8'));
    for (const definition of document.definitions) {
      definitions.push({ file: join(directory, file), node: definition });
    }
  }
  return definitions;
}

// Every nested selection set asks for __typename first (the operation's own set does not), so the
// client can always tell an object's type. Adds it where the document leaves it out.
export function withTypenames(graphql, definition) {
  const { Kind, visit } = graphql;
  return visit(definition, {
    SelectionSet(node, _key, parent) {
      if (parent && parent.kind === Kind.OPERATION_DEFINITION) return undefined;
      const first = node.selections[0];
      if (first && first.kind === Kind.FIELD && first.name.value === '__typename' && !first.alias) return undefined;
      const typename = { kind: Kind.FIELD, name: { kind: Kind.NAME, value: '__typename' } };
      return { ...node, selections: [typename, ...node.selections] };
    },
  });
}

// The printed text: one selection per line, two spaces per level, no final line feed.
export function printDefinition(graphql, definition) {
  const { Kind, print } = graphql;
  const lines = [];
  if (definition.kind === Kind.OPERATION_DEFINITION) {
    let head = `${definition.operation} ${definition.name.value}`;
    const variables = definition.variableDefinitions ?? [];
    if (variables.length > 0) {
      const declarations = variables.map((v) => {
        const defaultValue = v.defaultValue ? ` = ${print(v.defaultValue)}` : '';
        return `$${v.variable.name.value}: ${print(v.type)}${defaultValue}`;
      });
      head += `(${declarations.join(', ')})`;
    }
    lines.push(`${head} {`);
  } else {
    lines.push(`fragment ${definition.name.value} on ${definition.typeCondition.name.value} {`);
  }
  printSelections(graphql, definition.selectionSet, 1, lines);
  lines.push('}');
  return lines.join('\n');
}

function printSelections(graphql, selectionSet, depth, lines) {
  const { Kind, print } = graphql;
  const indent = '  '.repeat(depth);
  for (const selection of selectionSet.selections) {
    if (selection.directives && selection.directives.length > 0) {
      throw new Error('directives are not supported in operation documents');
    }
    if (selection.kind === Kind.FIELD) {
      const alias = selection.alias ? `${selection.alias.value}: ` : '';
      const args = selection.arguments ?? [];
      const argumentText = args.length > 0 ? `(${args.map((a) => `${a.name.value}: ${print(a.value)}`).join(', ')})` : '';
      const text = `${indent}${alias}${selection.name.value}${argumentText}`;
      if (selection.selectionSet) {
        lines.push(`${text} {`);
        printSelections(graphql, selection.selectionSet, depth + 1, lines);
        lines.push(`${indent}}`);
      } else {
        lines.push(text);
      }
    } else if (selection.kind === Kind.FRAGMENT_SPREAD) {
      lines.push(`${indent}...${selection.name.value}`);
    } else {
      lines.push(`${indent}... on ${selection.typeCondition.name.value} {`);
      printSelections(graphql, selection.selectionSet, depth + 1, lines);
      lines.push(`${indent}}`);
    }
  }
}

// The spreads of a definition in text order, inline fragments and nested fields included.
export function spreadNames(graphql, definition) {
  const names = [];
  graphql.visit(definition, {
    FragmentSpread(node) {
      names.push(node.name.value);
    },
  });
  return names;
}

// The fragments a definition reaches, depth first, each in the order in which it is first reached.
export function reachedFragments(graphql, definition, fragmentsByName) {
  const order = [];
  const seen = new Set();
  const walk = (node) => {
    for (const name of spreadNames(graphql, node)) {
      if (seen.has(name)) continue;
      const fragment = fragmentsByName.get(name);
      if (!fragment) throw new Error(`unknown fragment ${name}`);
      seen.add(name);
      order.push(name);
      walk(fragment);
    }
  };
  walk(definition);
  return order;
}

// Checks every operation, with the fragments it reaches, against the schema, and every fragment
// that no operation reaches on its own. Returns the list of messages (empty when all is valid).
export function validateDefinitions(graphql, schema, operations, fragmentsByName) {
  const problems = [];
  const reachedByAny = new Set();
  const check = (label, definitions, rules) => {
    const document = { kind: graphql.Kind.DOCUMENT, definitions };
    for (const error of graphql.validate(schema, document, rules)) {
      problems.push(`${label}: ${error.message}`);
    }
  };
  for (const operation of operations) {
    const names = reachedFragments(graphql, operation, fragmentsByName);
    names.forEach((n) => reachedByAny.add(n));
    check(`operation ${operation.name.value}`, [operation, ...names.map((n) => fragmentsByName.get(n))]);
  }
  const withoutUnused = graphql.specifiedRules.filter((rule) => rule !== graphql.NoUnusedFragmentsRule);
  for (const [name, fragment] of fragmentsByName) {
    if (reachedByAny.has(name)) continue;
    const names = reachedFragments(graphql, fragment, fragmentsByName);
    check(`fragment ${name}`, [fragment, ...names.map((n) => fragmentsByName.get(n))], withoutUnused);
  }
  return problems;
}
