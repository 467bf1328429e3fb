// Loads hunspell's en_US and nothing else, the peer of mem_dictionary_ours.
#include <hunspell.hxx>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* aff = std::getenv("HUNSPELL_AFF");
    const char* dic = std::getenv("HUNSPELL_DIC");
    Hunspell hunspell(argc > 2 ? argv[1] : (aff && *aff ? aff : HUNSPELL_AFF),
                      argc > 2 ? argv[2] : (dic && *dic ? dic : HUNSPELL_DIC));
    std::printf("hunspell: spell(tries) %d\n", hunspell.spell(std::string("tries")) ? 1 : 0);
    return 0;
}
