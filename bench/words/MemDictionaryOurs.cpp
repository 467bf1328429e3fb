// Loads our dictionary and nothing else, so that GNU time's maximum resident
// set size is what loading costs a process (its code included).
#include <cstdio>
#include <cstdlib>

#include "words/WordDictionary.hpp"

int main(int argc, char** argv) {
    const char* env = std::getenv("ZORBEL_DICTIONARY");
    const char* path = argc > 1 ? argv[1] : (env && *env ? env : ZORBEL_DICTIONARY);
    zorbel::WordDictionary dictionary(path);
    dictionary.Initialize();
    std::printf("ours: %zu base words, contains(tries) %d\n", dictionary.BaseWords().Count(),
                dictionary.Contains("tries") ? 1 : 0);
    return 0;
}
