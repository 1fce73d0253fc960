// Naming rules of the generated API.

// A nested type is named after the field that holds it: upper camel case, last word singular
// (`data` -> `Datum`, `meta` -> `Metum`, `lineup_contents` -> `LineupContent`).
export function nestedTypeName(responseKey) {
  const words = responseKey.split('_').filter((w) => w.length > 0);
  words[words.length - 1] = singular(words[words.length - 1]);
  return words.map(upperFirst).join('');
}

export function singular(word) {
  const irregular = { data: 'datum', meta: 'metum', status: 'status', news: 'news' };
  if (word in irregular) return irregular[word];
  if (word.endsWith('ies') && word.length > 3) return word.slice(0, -3) + 'y';
  if (word.endsWith('s') && !word.endsWith('ss')) return word.slice(0, -1);
  return word;
}

// A GraphQL name as a type name: runs of capitals become one capital word
// (`ContentTypeEPG` -> `ContentTypeEpg`, `LiveEPGData` -> `LiveEpgData`).
export function typeName(graphqlName) {
  const camel = graphqlName.replace(/[A-Z]{2,}(?=[A-Z][a-z]|[^A-Za-z]|$)/g, (run) => run[0] + run.slice(1).toLowerCase());
  return upperFirst(camel);
}

export function queryClassName(operationName) {
  return typeName(operationName) + 'Query';
}

// The member of a `Fragments` view, or of a type case: the type name in lower camel case.
export function memberName(typeNameText) {
  return typeNameText[0].toLowerCase() + typeNameText.slice(1);
}

export function upperFirst(text) {
  return text.length === 0 ? text : text[0].toUpperCase() + text.slice(1);
}

const cppKeywords = new Set(
  ('alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class ' +
    'compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype ' +
    'default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline ' +
    'int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public ' +
    'register reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch ' +
    'template this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile ' +
    'wchar_t while xor xor_eq').split(' '),
);

// Accessors are named by response key; a key that C++ reserves cannot be one.
export function checkIdentifier(name, where) {
  if (cppKeywords.has(name)) {
    throw new Error(`${where}: "${name}" is a C++ keyword and cannot name an accessor`);
  }
  return name;
}
