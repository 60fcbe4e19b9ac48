# The options by which xgettext finds bubble_trace's sentences, in the C++ and in the
# page's script alike: say, sayIn and sayCount (trace/core/catalog.h,
# trace/page/script/catalog.js), and keyPhrase and keyWord, which mark what a key does in
# the table of keys and a key's name in a list (trace/core/keys.h); every place of a sentence c-format, so that msgfmt
# --check holds each translation to the same parameters.
set(catalog_keywords --from-code=UTF-8 --keyword --keyword=say:1 --keyword=sayIn:1c,2
  --keyword=sayCount:1,2 --keyword=keyPhrase:1 --keyword=keyWord:1c,2 --flag=say:1:c-format --flag=sayIn:2:c-format
  --flag=sayCount:1:c-format --flag=sayCount:2:c-format --add-comments=TRANSLATORS:
  --no-location --sort-output)
