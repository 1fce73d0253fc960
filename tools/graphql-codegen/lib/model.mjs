// The model of the generated types: one entry per selection set, with its table, accessors,
// fragment views, type cases, convenience initialiser and factories.
import { checkIdentifier, memberName, nestedTypeName, queryClassName, typeName } from './names.mjs';

export class Model {
  constructor(graphql, schema, fragmentsByName) {
    this.graphql = graphql;
    this.schema = schema;
    this.fragmentsByName = fragmentsByName; // name -> definition (with __typename added)
    this.fragmentTypes = new Map(); // name -> type model of the fragment
  }

  fragmentType(name) {
    if (!this.fragmentTypes.has(name)) {
      const definition = this.fragmentsByName.get(name);
      const parentType = this.schema.getType(definition.typeCondition.name.value);
      const type = this.buildType(typeName(name), [], parentType, definition.selectionSet.selections);
      type.fragmentName = name;
      this.fragmentTypes.set(name, type);
    }
    return this.fragmentTypes.get(name);
  }

  operationType(operation) {
    const root = this.schema.getQueryType();
    const data = this.buildType('Data', [queryClassName(operation.name.value)], root, operation.selectionSet.selections);
    return data;
  }

  // One selection set as a generated type. `scope` is the list of enclosing type names.
  buildType(name, scope, parentType, selections) {
    const { isAbstractType } = this.graphql;
    const path = [...scope, name];
    const abstract = isAbstractType(parentType);
    const type = {
      name,
      path,
      schemaType: parentType.name,
      possibleTypes: abstract ? this.schema.getPossibleTypes(parentType).map((t) => t.name) : [parentType.name],
      table: [],
      fields: [], // distinct response keys, first occurrence
      nested: [], // nested types, in field order, then type cases
      spreads: [], // { fragment, conditional }
      typeCases: [], // { typeCondition, type }
      initializer: null, // { typename, params, delegate }
      factories: [], // { typeName, typeCase }
    };

    const inline = selections.filter((s) => s.kind === this.graphql.Kind.INLINE_FRAGMENT);
    const outside = selections.filter((s) => s.kind !== this.graphql.Kind.INLINE_FRAGMENT);
    const own = this.tableOf(type, parentType, outside);
    if (inline.length > 0) {
      const variants = inline.map((fragment) => {
        const condition = this.schema.getType(fragment.typeCondition.name.value);
        const caseName = `As${typeName(condition.name)}`;
        const caseType = this.buildType(caseName, path, condition, [...outside, ...fragment.selectionSet.selections]);
        type.typeCases.push({ typeCondition: condition.name, type: caseType });
        type.nested.push(caseType);
        return { typeName: condition.name, type: caseType };
      });
      type.table = [{ kind: 'typeCase', defaults: own, variants }];
    } else {
      type.table = own;
    }

    if (type.possibleTypes.length === 1) {
      type.initializer = this.initializerOf(type);
    } else {
      type.factories = this.factoriesOf(type);
    }
    return type;
  }

  tableOf(type, parentType, selections) {
    const { Kind } = this.graphql;
    const table = [];
    for (const selection of selections) {
      if (selection.kind === Kind.FIELD) {
        table.push(this.fieldEntry(type, parentType, selection));
      } else if (selection.kind === Kind.FRAGMENT_SPREAD) {
        const fragment = this.fragmentType(selection.name.value);
        if (!type.spreads.some((s) => s.fragment === fragment)) {
          const conditional = fragment.schemaType !== parentType.name;
          if (conditional && fragment.possibleTypes.length !== 1) {
            throw new Error(`${type.path.join('.')}: a conditional fragment must apply to one object type`);
          }
          type.spreads.push({ fragment, conditional });
        }
        table.push({ kind: 'spread', fragment });
      } else {
        throw new Error(`${type.path.join('.')}: an inline fragment must stand directly in a selection set`);
      }
    }
    return table;
  }

  fieldEntry(type, parentType, selection) {
    const name = selection.name.value;
    const responseKey = selection.alias ? selection.alias.value : name;
    const args = (selection.arguments ?? []).map((a) => this.argumentOf(type, a));
    let fieldType;
    let nestedType = null;
    if (name === '__typename') {
      fieldType = { kind: 'nonNull', inner: { kind: 'scalar', scalar: 'String' } };
    } else {
      const definition = parentType.getFields()[name];
      if (!definition) throw new Error(`${type.path.join('.')}: ${parentType.name} has no field ${name}`);
      const existing = type.fields.find((f) => f.key === responseKey);
      if (selection.selectionSet) {
        nestedType = existing?.nestedType;
        if (!nestedType) {
          const named = this.graphql.getNamedType(definition.type);
          nestedType = this.buildType(nestedTypeName(responseKey), type.path, named, selection.selectionSet.selections);
          type.nested.push(nestedType);
        }
      }
      fieldType = this.fieldTypeOf(definition.type, nestedType, type);
    }
    if (!type.fields.some((f) => f.key === responseKey)) {
      checkIdentifier(responseKey, type.path.join('.'));
      type.fields.push({ key: responseKey, fieldType, nestedType, kind: accessorKind(fieldType) });
    }
    return { kind: 'field', name, responseKey, alias: selection.alias?.value ?? null, args, fieldType };
  }

  argumentOf(type, argument) {
    const { Kind } = this.graphql;
    const value = argument.value;
    if (value.kind === Kind.VARIABLE) return { name: argument.name.value, variable: value.name.value };
    if (value.kind === Kind.INT) return { name: argument.name.value, literal: value.value };
    throw new Error(`${type.path.join('.')}: argument ${argument.name.value} must be a variable or an integer`);
  }

  fieldTypeOf(graphqlType, nestedType, type) {
    const { isNonNullType, isListType, isScalarType } = this.graphql;
    if (isNonNullType(graphqlType)) return { kind: 'nonNull', inner: this.fieldTypeOf(graphqlType.ofType, nestedType, type) };
    if (isListType(graphqlType)) return { kind: 'list', inner: this.fieldTypeOf(graphqlType.ofType, nestedType, type) };
    if (isScalarType(graphqlType)) {
      const scalar = { String: 'String', Int: 'Int', Boolean: 'Bool' }[graphqlType.name];
      if (!scalar) throw new Error(`${type.path.join('.')}: scalar ${graphqlType.name} is not supported`);
      return { kind: 'scalar', scalar };
    }
    if (!nestedType) throw new Error(`${type.path.join('.')}: object field without a selection set`);
    return { kind: 'object', type: nestedType };
  }

  // A convenience initialiser exists unless the type spreads a fragment that selects an object or
  // a list; its parameters are the type's fields and those of its unconditional fragments.
  initializerOf(type) {
    if (type.spreads.some((s) => !s.conditional && selectsCompositeField(s.fragment))) return null;
    const own = ownEntries(type.table);
    const onlySpread = own.filter((e) => !(e.kind === 'field' && e.name === '__typename'));
    if (onlySpread.length === 1 && onlySpread[0].kind === 'spread') {
      const fragment = onlySpread[0].fragment;
      if (fragment.initializer && fragment.initializer.typename === type.possibleTypes[0]) {
        return { typename: type.possibleTypes[0], params: fragment.initializer.params, delegate: fragment };
      }
    }
    const params = [];
    const conditional = new Set(type.spreads.filter((s) => s.conditional).map((s) => s.fragment));
    collectParams(own, params, conditional);
    return { typename: type.possibleTypes[0], params, delegate: null };
  }

  // One factory per possible type that no spread and no type case covers; a type case's takes
  // that case's fields.
  factoriesOf(type) {
    const covered = new Set(type.spreads.flatMap((s) => s.fragment.possibleTypes));
    return type.possibleTypes
      .filter((name) => !covered.has(name))
      .map((name) => ({ typeName: name, typeCase: type.typeCases.find((c) => c.typeCondition === name) ?? null }));
  }
}

function ownEntries(table) {
  return table.length === 1 && table[0].kind === 'typeCase' ? table[0].defaults : table;
}

function collectParams(entries, params, conditional = new Set()) {
  for (const entry of entries) {
    if (entry.kind === 'field') {
      if (entry.name === '__typename' || params.some((p) => p.key === entry.responseKey)) continue;
      params.push({ key: entry.responseKey, fieldType: entry.fieldType, kind: accessorKind(entry.fieldType) });
    } else if (entry.kind === 'spread' && !conditional.has(entry.fragment)) {
      collectParams(entry.fragment.table, params);
    }
  }
}

function selectsCompositeField(fragment) {
  return fragment.table.some((entry) => {
    if (entry.kind === 'spread') return selectsCompositeField(entry.fragment);
    if (entry.kind === 'typeCase') return true;
    return entry.name !== '__typename' && accessorKind(entry.fieldType) !== 'scalar';
  });
}

// How an accessor reads a field: typename, scalar, object or list.
export function accessorKind(fieldType) {
  if (fieldType.kind === 'nonNull') {
    if (fieldType.inner.kind === 'scalar' && fieldType.inner.scalar === 'String') return 'typename';
    throw new Error('only __typename may be non-null');
  }
  if (fieldType.kind === 'scalar') return 'scalar';
  if (fieldType.kind === 'object') return 'object';
  if (fieldType.kind === 'list' && fieldType.inner.kind === 'object') return 'list';
  throw new Error('only lists of nullable objects are supported');
}

export { memberName };
