// Tests of the generator: naming rules, document printing and order, and the C++ it writes for a
// small schema (compared with test/fixture/expected; ORVO_UPDATE_GOLDEN=1 rewrites those files).
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { defaultGraphqlModule, generate, loadGraphql } from '../codegen.mjs';
import { loadDefinitions, printDefinition, reachedFragments, withTypenames } from '../lib/documents.mjs';
import { nestedTypeName, queryClassName, typeName } from '../lib/names.mjs';

const fixture = join(dirname(fileURLToPath(import.meta.url)), 'fixture');
const graphql = await loadGraphql(defaultGraphqlModule);

function generateFixture(overrides = {}) {
  return generate(graphql, {
    schemaText: readFileSync(join(fixture, 'schema.graphqls'), 'utf8'),
    fragmentDefinitions: loadDefinitions(graphql, join(fixture, 'Fragments')).map((d) => d.node),
    operationDefinitions: loadDefinitions(graphql, join(fixture, 'Operations')).map((d) => d.node),
    namespace: 'sample',
    includePrefix: 'Sample',
    ...overrides,
  });
}

test('nested types are named after their field, singular and in upper camel case', () => {
  const cases = [
    ['data', 'Datum'],
    ['meta', 'Metum'],
    ['status', 'Status'],
    ['banners', 'Banner'],
    ['categories', 'Category'],
    ['sub_categories', 'SubCategory'],
    ['stories', 'Story'],
    ['lineup_news_tagars', 'LineupNewsTagar'],
    ['lineup_news_regroupings', 'LineupNewsRegrouping'],
    ['lineup_continue_watching', 'LineupContinueWatching'],
    ['content_type_detail', 'ContentTypeDetail'],
    ['pagination', 'Pagination'],
  ];
  for (const [key, expected] of cases) assert.equal(nestedTypeName(key), expected, key);
});

test('type names fold runs of capitals; query classes end in Query', () => {
  const cases = [
    ['ContentTypeEPG', 'ContentTypeEpg'],
    ['LiveEPGData', 'LiveEpgData'],
    ['ContentTypeZAPVideo', 'ContentTypeZapVideo'],
    ['LineUpTypeDefaultFragment', 'LineUpTypeDefaultFragment'],
    ['NewsReGroupingData', 'NewsReGroupingData'],
  ];
  for (const [name, expected] of cases) assert.equal(typeName(name), expected, name);
  assert.equal(queryClassName('story'), 'StoryQuery');
  assert.equal(queryClassName('TypeLandscape219'), 'TypeLandscape219Query');
});

test('documents are printed one selection a line, with __typename first in nested sets', () => {
  const [operation] = loadDefinitions(graphql, join(fixture, 'Operations')).map((d) => withTypenames(graphql, d.node));
  const text = printDefinition(graphql, operation);
  assert.equal(
    text,
    [
      'query ShelfList($page: Int = 1, $page_size: Int = 5) {',
      '  racks(page: $page, page_size: $page_size) {',
      '    __typename',
      '    data {',
      '      __typename',
      '      id',
      '      label',
      '      detail {',
      '        __typename',
      '        ...BookData',
      '        ... on FilmDetail {',
      '          __typename',
      '          title',
      '        }',
      '      }',
      '      label',
      '    }',
      '    status {',
      '      __typename',
      '      ...StatusData',
      '    }',
      '  }',
      '}',
    ].join('\n'),
  );
});

test('fragments are appended depth first, each once, in the order first reached', () => {
  const parse = (text) => graphql.parse(text).definitions[0];
  const fragments = new Map(
    [
      'fragment A on T { ...B ...C }',
      'fragment B on T { ...D }',
      'fragment C on T { ...D ...B }',
      'fragment D on T { x }',
    ].map((t) => [parse(t).name.value, parse(t)]),
  );
  const operation = parse('query Q { t { ...C ...A } }');
  assert.deepEqual(reachedFragments(graphql, operation, fragments), ['C', 'D', 'B', 'A']);
});

test('invalid documents fail generation with the validator\'s message', () => {
  const broken = graphql.parse('query Broken { racks { nope } }').definitions;
  assert.throws(
    () => generateFixture({ operationDefinitions: broken }),
    /operation Broken: Cannot query field "nope" on type "Shelves"/,
  );
});

test('the generated C++ matches the expected files', () => {
  const files = generateFixture();
  const expectedDir = join(fixture, 'expected');
  const update = process.env.ORVO_UPDATE_GOLDEN === '1';
  for (const [path, content] of files) {
    const expectedPath = join(expectedDir, path);
    if (update) {
      mkdirSync(dirname(expectedPath), { recursive: true });
      writeFileSync(expectedPath, content);
      continue;
    }
    assert.ok(existsSync(expectedPath), `unexpected output ${path}`);
    assert.equal(content, readFileSync(expectedPath, 'utf8'), path);
  }
  assert.deepEqual([...files.keys()].sort(), [
    'Fragments/BookData.cpp',
    'Fragments/BookData.hpp',
    'Fragments/StatusData.cpp',
    'Fragments/StatusData.hpp',
    'Operations/ShelfListQuery.cpp',
    'Operations/ShelfListQuery.hpp',
    'documents.json',
  ]);
});
