#!/usr/bin/env python3
"""Regenerates the game's two word resources from Debian's word packages.

    python3 tools/make-dictionaries.py            # rewrite resources/dictionary/
    python3 tools/make-dictionaries.py --check    # fail if the committed files differ

Writes resources/dictionary/en-US.dic (the game's full dictionary, in its own
section format) from hunspell-en-us and aspell-en, and
resources/dictionary/oxford5000.txt (the common-word list) from scowl; and the
British English pair, en-GB.dic and oxford5000-en-GB.txt, the same way from
hunspell-en-gb, aspell-en and scowl's British lists. The
output depends only on the installed packages: every list is written in source
order or sorted, so two runs on the same machine give the same bytes.

Python's standard library only: this is a one-shot text conversion run by
hand, so a script that needs no build step, no CMake target and no compiled
helper is the cheapest thing to keep working. The game never runs it; the
generated files are committed.

Which dictionary entries are kept, and why
------------------------------------------
The game looks up only what the player typed, turned to lower case, after the
word rules have refused anything that is not made of the letters a to z. A
lookup can reach a base word only by taking affixes off the typed word and
putting a rule's strip text back, and every strip text in the rules is made of
a to z. So a base word with any other character (a capital, a digit, an
apostrophe, an accent) can never be reached by any lookup the game makes: it
would cost memory and start-up time and answer nothing. About 62,000 of
hunspell's 79,000 entries are kept.

The affix rules are kept whole, even the possessive rule whose forms ("cat's")
the game can never look up: it only adds "'s", so taking it off a typed word
never produces a candidate, and keeping it keeps the rules the same as
hunspell's for the benchmark and the cross-check.

Hunspell features the game's format cannot express
--------------------------------------------------
Every directive of the .aff file is either translated, deliberately dropped,
or refused: an unknown one stops the tool, so that a future hunspell-en-us
that starts using a feature is looked at by a person instead of being
mistranslated in silence.

- Homonyms (one word on several lines): the game's format allows a word once,
  so their flags are merged, in order of first appearance. This can accept a
  prefix-plus-suffix form whose two flags came from different homonyms.
- NOSUGGEST: the word is accepted and only never suggested. The game makes no
  suggestions, so the word is kept and the flag dropped.
- FORBIDDENWORD: the word is dropped, with every homonym of it. Hunspell also
  uses such entries to veto forms that the rules would derive; the game's
  format has no veto, so those forms stay accepted.
- NEEDAFFIX and PSEUDOROOT (a stem that is not a word by itself) and
  ONLYINCOMPOUND (a piece that only counts inside a compound): that line is
  dropped, since the game's format would accept the bare stem. Its derived
  forms are lost with it.
- Compounding (COMPOUNDRULE, COMPOUNDMIN, COMPOUNDFLAG and the rest): ignored.
  In en_US it only builds ordinal numbers ("21st"), which contain digits and
  which the game never looks up.
- Flags that name no affix rule (those of the directives above, and any
  other) are removed from the words' keys: no lookup reads them.
- ICONV/OCONV (typographic apostrophes), WORDCHARS, BREAK and the suggestion
  settings (KEY, MAP, PHONE, MAXNGRAMSUGS, ...): ignored; they change how
  hunspell tokenises input or what it suggests, not which words it accepts.
- An affix whose add text is empty ("0" in hunspell) or that carries
  continuation flags ("ing/S"), and FLAG types other than single characters:
  refused, since the game's format cannot write them.

Phonetic rules
--------------
aspell-en's en_phonet.dat holds its rules in the same text form as the game's
"[Phonetic]" lines, so they are copied in file order with their spacing
collapsed. Its comments and its "version" header are dropped (a header line
has two tokens and would otherwise load as a rule). The file is Latin-1; it is
re-encoded as UTF-8 like the rest of the dictionary. Its one rule on a
non-ASCII letter ("É<") can never fire on an upper-cased a-z word.

The word list
-------------
scowl's sizes 10 and 20 of the English lists and of the American spelling
variants, words of two or more of the letters a to z only (the game refuses
anything shorter and cannot type anything else), without repeats, sorted. A
word that the generated dictionary would not accept is left out, because the
game checks the list first and the two must never disagree about what a word
is: the tool answers that with the dictionary's own rules (accepts()) and
prints any word it leaves out.

The computer opponents draw their words from this list, and the letters a turn
may ask for are the first letters of its words, so a letter with only a handful
of words leaves a computer nothing to play in a long game. Every letter that
starts a word of the list must therefore start at least 40 words of 3 to 8
letters (the lengths the opponents type). A letter that falls short is topped
up from scowl's next sizes in turn, 35, then 40, then 50, each taken whole for
that letter and stopping at the first that reaches the minimum; size 50 is the
limit, so that the list stays one of common words. Letters that reach it
without help get nothing more. A letter still short after size 50 is named in
the list's header, and the run says so.
"""

from __future__ import annotations

import argparse
import gzip
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
OUT_DIR = REPO / "resources" / "dictionary"



@dataclass(frozen=True)
class Language:
    """One language's sources and outputs."""
    code: str               # the game's name for it, and its dictionary's file stem
    hunspell: str           # the stem of hunspell's files, en_US
    package: str            # the Debian package of hunspell's files
    spelling: str           # scowl's list of this spelling's variants, beside "english"
    list_name: str          # the word list's file stem
    name: str               # as the copyright block says it

    @property
    def aff(self) -> Path:
        return Path(f"/usr/share/hunspell/{self.hunspell}.aff")

    @property
    def dic(self) -> Path:
        return Path(f"/usr/share/hunspell/{self.hunspell}.dic")

    @property
    def copyright(self) -> Path:
        return Path(f"/usr/share/doc/{self.package}/copyright")


LANGUAGES = [
    Language("en-US", "en_US", "hunspell-en-us", "american", "oxford5000", "English"),
    Language("en-GB", "en_GB", "hunspell-en-gb", "british", "oxford5000-en-GB", "British English"),
]
ASPELL_PHONET = Path("/usr/lib/aspell/en_phonet.dat")
SCOWL_DIR = Path("/usr/share/dict/scowl")
SCOWL_COPYRIGHT = Path("/usr/share/doc/scowl/copyright")
SCOWL_SIZES = [10, 20]
# Sizes that top up a letter short of words, tried in order; the last is the limit.
TOP_UP_SIZES = [35, 40, 50]
MIN_WORDS_PER_LETTER = 40
OPPONENT_LENGTHS = range(3, 9)  # the word lengths the computer opponents type

HEADERS = ["[Copyright]", "[Try]", "[Replace]", "[Prefix]", "[Suffix]", "[Phonetic]", "[Words]"]
LOWER_AZ = re.compile(r"[a-z]+")

# Directives that change nothing about which lower-case a-z words are accepted.
IGNORED_DIRECTIVES = {
    # Tokenising and input conversion.
    "ICONV", "OCONV", "WORDCHARS", "BREAK", "LANG",
    # Suggestions only.
    "KEY", "MAP", "PHONE", "MAXNGRAMSUGS", "MAXCPDSUGS", "MAXDIFF", "ONLYMAXDIFF",
    "NOSPLITSUGS", "SUGSWITHDOTS", "FORBIDWARN", "WARN", "NONGRAMSUGGEST",
    # Compounding, which the game's format does not have.
    "COMPOUNDRULE", "COMPOUNDMIN", "COMPOUNDFLAG", "COMPOUNDBEGIN", "COMPOUNDMIDDLE",
    "COMPOUNDEND", "COMPOUNDPERMITFLAG", "COMPOUNDFORBIDFLAG", "COMPOUNDROOT",
    "COMPOUNDWORDMAX", "CHECKCOMPOUNDDUP", "CHECKCOMPOUNDREP", "CHECKCOMPOUNDCASE",
    "CHECKCOMPOUNDTRIPLE", "SIMPLIFIEDTRIPLE", "CHECKCOMPOUNDPATTERN", "FORCEUCASE",
    "COMPOUNDSYLLABLE", "SYLLABLENUM", "COMPOUNDMORESUFFIXES",
}
# Directives that name a flag whose words the tool keeps or drops as described above.
FLAG_DIRECTIVES = {"NOSUGGEST", "FORBIDDENWORD", "NEEDAFFIX", "PSEUDOROOT", "ONLYINCOMPOUND"}
DROP_WORD_FLAGS = {"FORBIDDENWORD", "NEEDAFFIX", "PSEUDOROOT", "ONLYINCOMPOUND"}
PHONET_DIRECTIVES = {"version", "followup", "collapse_result"}


class ConversionError(Exception):
    """The source uses something the game's format cannot say; a person must decide."""


@dataclass
class AffixEntry:
    strip: str
    add: str
    condition: str


@dataclass
class AffixRule:
    name: str
    combine: bool
    entries: list[AffixEntry] = field(default_factory=list)


@dataclass
class Affixes:
    encoding: str = "ISO8859-1"
    try_chars: str = ""
    replacements: list[str] = field(default_factory=list)
    prefixes: dict[str, AffixRule] = field(default_factory=dict)
    suffixes: dict[str, AffixRule] = field(default_factory=dict)
    flag_roles: dict[str, str] = field(default_factory=dict)  # flag -> directive


# ---------------------------------------------------------------- sources

def package_version(package: str) -> str:
    """The installed version, from the first line of the package's Debian changelog."""
    log = Path("/usr/share/doc") / package / "changelog.Debian.gz"
    with gzip.open(log, "rt", encoding="utf-8", errors="replace") as f:
        first = f.readline()
    match = re.match(r"\S+ \(([^)]+)\)", first)
    if not match:
        raise ConversionError(f"{log}: cannot read the version from {first!r}")
    return match.group(1)


def read_aff(path: Path) -> Affixes:
    raw = path.read_bytes().removeprefix(b"\xef\xbb\xbf")
    match = re.search(rb"^SET\s+(\S+)", raw, re.M)
    aff = Affixes(encoding=match.group(1).decode() if match else "ISO8859-1")
    text = raw.decode(python_encoding(aff.encoding))
    open_rule: AffixRule | None = None
    rep_expected = None
    for number, line in enumerate(text.splitlines(), 1):
        tokens = line.split()
        if not tokens or tokens[0].startswith("#"):
            continue
        where = f"{path}:{number}"
        directive = tokens[0]
        if directive == "SET":
            continue
        if directive == "FLAG":
            raise ConversionError(f"{where}: FLAG {tokens[1:]}: only single-character flags can be written")
        if directive == "TRY":
            aff.try_chars += tokens[1]
        elif directive == "REP":
            if rep_expected is None and len(tokens) == 2 and tokens[1].isdigit():
                rep_expected = int(tokens[1])
            else:
                aff.replacements.append(" ".join(tokens[1:3]))
        elif directive in ("PFX", "SFX"):
            table = aff.prefixes if directive == "PFX" else aff.suffixes
            open_rule = read_affix_line(tokens, table, open_rule, where)
        elif directive in FLAG_DIRECTIVES:
            aff.flag_roles[tokens[1]] = directive
        elif directive not in IGNORED_DIRECTIVES:
            raise ConversionError(f"{where}: directive {directive} is not handled; decide how to express it")
    if rep_expected is not None and rep_expected != len(aff.replacements):
        raise ConversionError(f"{path}: REP announces {rep_expected} lines, has {len(aff.replacements)}")
    return aff


def read_affix_line(tokens, table, open_rule, where):
    kind, name = tokens[0], tokens[1]
    if len(name) != 1:
        raise ConversionError(f"{where}: rule name {name!r} is not one character")
    if len(tokens) == 4 and tokens[2] in ("Y", "N") and tokens[3].isdigit():
        if name in table:
            raise ConversionError(f"{where}: {kind} {name} opened twice")
        table[name] = AffixRule(name, tokens[2] == "Y")
        return table[name]
    if len(tokens) < 5 or open_rule is None or open_rule.name != name or table.get(name) is not open_rule:
        raise ConversionError(f"{where}: affix entry outside its rule: {' '.join(tokens)}")
    strip, add, condition = tokens[2], tokens[3], tokens[4]
    if add == "0":
        raise ConversionError(f"{where}: an empty add text cannot be written (the game reads '0' literally)")
    if "/" in add:
        raise ConversionError(f"{where}: continuation flags on {add!r} cannot be written")
    if not LOWER_AZ.fullmatch(strip) and strip != "0":
        raise ConversionError(f"{where}: strip text {strip!r} is not a-z; the word filter relies on it")
    # Further fields are morphological notes, which change no answer.
    open_rule.entries.append(AffixEntry("" if strip == "0" else strip, add, condition))
    return open_rule


def python_encoding(hunspell_name: str) -> str:
    return {"UTF-8": "utf-8", "ISO8859-1": "latin-1"}.get(hunspell_name, hunspell_name)


def read_dic(path: Path, aff: Affixes) -> list[tuple[str, str]]:
    """Kept (word, keys) pairs in source order, homonyms merged."""
    lines = path.read_bytes().removeprefix(b"\xef\xbb\xbf").decode(python_encoding(aff.encoding)).splitlines()
    rule_keys = set(aff.prefixes) | set(aff.suffixes)
    merged: dict[str, list[str]] = {}
    dropped: set[str] = set()
    for line in lines[1:]:  # the first line is hunspell's word count
        fields = line.split()
        if not fields:
            continue
        parts = re.split(r"(?<!\\)/", fields[0], maxsplit=1)
        word, flags = parts[0], parts[1] if len(parts) > 1 else ""
        if not LOWER_AZ.fullmatch(word):
            continue
        roles = {aff.flag_roles.get(f) for f in flags}
        if "FORBIDDENWORD" in roles:
            dropped.add(word)
        if roles & DROP_WORD_FLAGS:
            continue
        keys = merged.setdefault(word, [])
        for f in flags:
            if f in rule_keys and f not in keys:
                keys.append(f)
    # A forbidden homonym vetoes the word even when another line lists it.
    return [(w, "".join(k)) for w, k in merged.items() if w not in dropped]


def read_phonetic(path: Path) -> tuple[list[str], list[str]]:
    """The rule lines, and the file's opening comment (its copyright notice)."""
    text = path.read_bytes().decode("latin-1")
    rules, notice = [], []
    in_notice = True
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith("#"):
            if in_notice:
                notice.append(stripped.lstrip("#").strip())
            continue
        in_notice = in_notice and not stripped
        tokens = stripped.split()
        if not tokens or tokens[0] in PHONET_DIRECTIVES:
            continue
        if len(tokens) != 2:
            raise ConversionError(f"{path}: phonetic line {line!r} is not 'rule replacement'")
        rules.append(f"{tokens[0]} {tokens[1]}")
    return rules, notice


# ---------------------------------------------------------------- the game's lookup

def condition_meets(condition: str, text: str) -> bool:
    """Whether `text` (exactly as long as the condition) meets an affix condition."""
    positions = condition_positions(condition)
    return len(positions) == len(text) and all(test(c) for test, c in zip(positions, text))


def condition_positions(condition: str):
    if condition == ".":
        return []
    positions, group, in_group, negated = [], [], False, False
    for ch in condition:
        if ch == "[":
            in_group = True
        elif ch == "^" and in_group:
            negated = True
        elif ch == "]" and in_group:
            chars = frozenset(group)
            positions.append((lambda c, s=chars: c not in s) if negated else (lambda c, s=chars: c in s))
            group, in_group, negated = [], False, False
        elif in_group:
            group.append(ch)
        elif ch == ".":
            positions.append(lambda c: True)
        else:
            positions.append(lambda c, s=ch: c == s)
    return positions


def condition_length(condition: str) -> int:
    return len(condition_positions(condition))


def remove_suffix(word: str, e: AffixEntry) -> str:
    n = len(word) - len(e.add)
    count = condition_length(e.condition)
    if n <= 0 or n + len(e.strip) < count or not word.endswith(e.add):
        return word
    candidate = word[:n] + e.strip
    return candidate if condition_meets(e.condition, candidate[len(candidate) - count:]) else word


def remove_prefix(word: str, e: AffixEntry) -> str:
    n = len(word) - len(e.add)
    count = condition_length(e.condition)
    if n <= 0 or n + len(e.strip) < count or not word.startswith(e.add):
        return word
    candidate = e.strip + word[len(e.add):]
    return candidate if condition_meets(e.condition, candidate[:count]) else word


def accepts(word: str, aff: Affixes, base: dict[str, str]) -> bool:
    """The game dictionary's answer for `word`: a base word, or one with a suffix, a
    prefix, or a combinable suffix and then a prefix, whose rules the base word names."""
    if word in base:
        return True
    candidates = [word]
    for rule in aff.suffixes.values():
        for e in rule.entries:
            t = remove_suffix(word, e)
            if t == word:
                continue
            if rule.name in base.get(t, ""):
                return True
            if rule.combine:
                candidates.append(t)
    for rule in aff.prefixes.values():
        for e in rule.entries:
            for s in candidates:
                t = remove_prefix(s, e)
                if t != s and rule.name in base.get(t, ""):
                    return True
    return False


# ---------------------------------------------------------------- output

def dictionary_text(language: Language, aff: Affixes, words, phonetic_rules, phonetic_notice) -> str:
    out: list[str] = []

    def section(header, lines):
        out.append(header)
        for line in lines:
            line = line.strip()
            if not line:
                continue
            if line in HEADERS:
                raise ConversionError(f"a {header} line would read as the header {line}")
            out.append(line)

    hunspell_version = package_version(language.package)
    aspell_version = package_version("aspell-en")
    credits = [
        f"Zorbel's {language.name} dictionary, generated by tools/make-dictionaries.py from Debian's",
        f"{language.package} {hunspell_version} ({language.aff.name}, {language.dic.name}; words of the letters a-z only)",
        f"and aspell-en {aspell_version} (en_phonet.dat, the phonetic rules).",
        "",
        f"Copyright and licence of the words and affix rules ({language.package}):",
        *language.copyright.read_text(encoding="utf-8").splitlines(),
        "",
        "Copyright and licence of the phonetic rules (aspell-en, en_phonet.dat):",
        *phonetic_notice,
    ]
    section("[Copyright]", credits)
    section("[Try]", [aff.try_chars])
    section("[Replace]", aff.replacements)
    for header, rules in (("[Prefix]", aff.prefixes), ("[Suffix]", aff.suffixes)):
        lines = []
        for rule in rules.values():
            lines.append(f"{rule.name} {'Y' if rule.combine else 'N'} {len(rule.entries)}")
            lines += [f"{rule.name} {e.strip or '0'} {e.add} {e.condition}" for e in rule.entries]
        section(header, lines)
    section("[Phonetic]", phonetic_rules)
    section("[Words]", [f"{w}/{k}" if k else w for w, k in words])
    return "\n".join(out) + "\n"


def scowl_words(sizes, spellings) -> set[str]:
    """The lower-case a-z words of two or more letters of scowl's lists of these sizes."""
    found: set[str] = set()
    for size in sizes:
        for spelling in spellings:
            for line in (SCOWL_DIR / f"{spelling}-words.{size}").read_bytes().decode("latin-1").splitlines():
                word = line.strip()
                if len(word) >= 2 and LOWER_AZ.fullmatch(word):
                    found.add(word)
    return found


def opponent_words_by_letter(words) -> dict[str, int]:
    counts: dict[str, int] = {}
    for w in words:
        if len(w) in OPPONENT_LENGTHS:
            counts[w[0]] = counts.get(w[0], 0) + 1
    return counts


def top_up(kept: set[str], accepted, spellings) -> tuple[dict[str, int], dict[str, int]]:
    """Adds to `kept` the words of each short letter from the next sizes, in place.
    Returns the size each topped-up letter was taken to, and the letters still short."""
    letters = sorted({w[0] for w in kept})
    counts = opponent_words_by_letter(kept)
    short = [c for c in letters if counts.get(c, 0) < MIN_WORDS_PER_LETTER]
    topped: dict[str, int] = {}
    for size in TOP_UP_SIZES:
        if not short:
            break
        tier = scowl_words([size], spellings)
        for c in short:
            kept.update(w for w in tier if w[0] == c and w not in kept and accepted(w))
            topped[c] = size
        counts = opponent_words_by_letter(kept)
        short = [c for c in short if counts.get(c, 0) < MIN_WORDS_PER_LETTER]
    return topped, {c: counts.get(c, 0) for c in short}


def describe_top_up(topped: dict[str, int]) -> str:
    """'q, y, z with size 35; j with sizes 35 and 40', or 'none'."""
    by_size: dict[int, list[str]] = {}
    for c, size in sorted(topped.items()):
        by_size.setdefault(size, []).append(c)
    parts = []
    for size, letters in sorted(by_size.items()):
        used = TOP_UP_SIZES[:TOP_UP_SIZES.index(size) + 1]
        sizes = f"size {used[0]}" if len(used) == 1 else "sizes " + ", ".join(map(str, used[:-1])) + f" and {used[-1]}"
        parts.append(", ".join(letters) + " with " + sizes)
    return "; ".join(parts) if parts else "none"


def word_list(language: Language, aff: Affixes, words) -> tuple[str, list[str], dict[str, int], dict[str, int]]:
    spellings = ["english", language.spelling]
    common = scowl_words(SCOWL_SIZES, spellings)
    base = dict(words)
    kept = {w for w in common if accepts(w, aff, base)}
    left_out = sorted(common.difference(kept))
    topped, still_short = top_up(kept, lambda w: accepts(w, aff, base), spellings)
    scowl_version = package_version("scowl")
    lists = [f"{spelling}-words.{size}" for spelling in spellings for size in SCOWL_SIZES]
    header = [
        f"Zorbel's common {language.name} words, generated by tools/make-dictionaries.py.",
        (f"The game knows this resource as {language.list_name}, a name it keeps; the words are SCOWL's."
         if language.list_name == "oxford5000" else
         f"The game knows this resource as {language.list_name}, after oxford5000; the words are SCOWL's."),
        f"Source: SCOWL (Spell Checker Oriented Word Lists) by Kevin Atkinson, Debian package scowl {scowl_version},",
        "sizes 10 and 20: " + ", ".join(lists) + ";",
        f"lower-case words of two or more letters a-z that the game's {language.code} dictionary accepts.",
        f"A letter that starts fewer than {MIN_WORDS_PER_LETTER} words of {OPPONENT_LENGTHS[0]} to {OPPONENT_LENGTHS[-1]}"
        " letters is topped up from the next sizes",
        "(" + ", ".join(map(str, TOP_UP_SIZES[:-1])) + f", then {TOP_UP_SIZES[-1]} at most), each taken whole for that letter:",
        "topped up: " + describe_top_up(topped) + ".",
        ("still short after size " + str(TOP_UP_SIZES[-1]) + ": "
         + ", ".join(f"{c} ({n} words)" for c, n in sorted(still_short.items())) + ".")
        if still_short else "still short: none.",
        "Licence: SCOWL's, quoted below in full from the package's copyright file.",
        "",
        *SCOWL_COPYRIGHT.read_text(encoding="utf-8").splitlines(),
    ]
    lines = [("// " + h).rstrip() if h.strip() else "//" for h in header]
    return "\n".join(lines + sorted(kept)) + "\n", left_out, topped, still_short


def language_outputs(language: Language) -> dict[str, str]:
    aff = read_aff(language.aff)
    words = read_dic(language.dic, aff)
    phonetic_rules, phonetic_notice = read_phonetic(ASPELL_PHONET)
    dic_name, list_name = f"{language.code}.dic", f"{language.list_name}.txt"
    outputs = {dic_name: dictionary_text(language, aff, words, phonetic_rules, phonetic_notice)}
    outputs[list_name], left_out, topped, still_short = word_list(language, aff, words)
    print(f"{dic_name}: {len(words)} words, {len(aff.prefixes)} prefix rules, {len(aff.suffixes)} suffix rules, "
          f"{len(phonetic_rules)} phonetic rules")
    listed = sum(1 for line in outputs[list_name].splitlines() if not line.startswith("//"))
    print(f"{list_name}: {listed} words"
          + (f"; left out as unknown to {language.code}: {' '.join(left_out)}" if left_out else ""))
    if topped:
        print("  topped up to the per-letter minimum: "
              + " ".join(f"{c} (size {n})" for c, n in sorted(topped.items())))
    if still_short:
        print("  STILL SHORT of the per-letter minimum: "
              + " ".join(f"{c} ({n})" for c, n in sorted(still_short.items())), file=sys.stderr)
    return outputs


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the committed files instead of writing; exit 1 on a difference")
    parser.add_argument("--out", type=Path, default=OUT_DIR, help="output folder (default: %(default)s)")
    args = parser.parse_args()

    outputs: dict[str, str] = {}
    for language in LANGUAGES:
        try:
            produced = language_outputs(language)
        except (ConversionError, OSError) as error:
            print(f"make-dictionaries: {language.code}: {error}", file=sys.stderr)
            return 2
        outputs.update(produced)
    differs = False
    for name, text in outputs.items():
        path = args.out / name
        data = text.encode("utf-8")
        if args.check:
            same = path.exists() and path.read_bytes() == data
            print(f"{path}: {'up to date' if same else 'DIFFERS'}")
            differs |= not same
        else:
            args.out.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
            print(f"wrote {path}")
    return 1 if differs else 0


if __name__ == "__main__":
    sys.exit(main())
