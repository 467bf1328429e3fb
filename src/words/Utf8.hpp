#pragma once
// Characters of the dictionary's UTF-8 text. Everything in the word package
// counts, compares and tests text by character, not by byte: a stretch of a
// condition or a strip length is so many characters, whatever their width.
// A byte that does not start a valid sequence is one character of its own
// (with the replacement code, so it meets no condition position), which keeps
// every byte of a hostile file addressable and every cut on a boundary.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorbel::utf8 {

/// The code that marks a byte that starts no valid sequence.
inline constexpr char32_t kInvalid = 0xFFFD;

/// Decodes the character that starts at `pos` and moves `pos` past it.
char32_t Next(std::string_view text, std::size_t& pos);
/// Moves `end` back over the character that ends just before it and returns its code.
char32_t Previous(std::string_view text, std::size_t& end);
/// The number of characters of the text.
std::size_t Length(std::string_view text);
/// The byte length of the first `count` characters (the whole text when it has fewer).
std::size_t PrefixBytes(std::string_view text, std::size_t count);
/// The byte length of the last `count` characters (the whole text when it has fewer).
std::size_t SuffixBytes(std::string_view text, std::size_t count);
/// The bytes of the first character; empty for an empty text.
std::string_view First(std::string_view text);
/// True when the text holds the character `ch` (one character's bytes).
bool ContainsCharacter(std::string_view text, std::string_view ch);
/// True when every byte is below 0x80, so bytes and characters coincide.
bool IsAscii(std::string_view text);
/// Unicode white space (the set a trim and a token split use).
bool IsWhiteSpace(char32_t code);
/// The text without white space at either end.
std::string_view Trim(std::string_view text);
/// The simple upper-case form of one character (no change where none is known).
char32_t ToUpper(char32_t code);
/// The text with every character through ToUpper, as the screens and the terminal show a word.
std::string ToUpper(std::string_view text);
/// The simple lower-case form of one character, for the same alphabets as ToUpper (Latin-1,
/// Latin Extended-A, Greek, Cyrillic); no change where none is known.
char32_t ToLower(char32_t code);
/// The word as the game looks it up and remembers it: every character through ToLower, and a
/// byte that starts no valid sequence kept as it was. Every lowering of a word goes through here,
/// so a word typed, judged, listed and checked from the command line is the same word.
std::string ToLower(std::string_view text);
/// Any Unicode letter, whatever the process's locale says.
bool IsLetter(char32_t code);
/// Appends the UTF-8 form of the code.
void Append(std::string& out, char32_t code);
/// The text as codes, one per character.
std::u32string Decode(std::string_view text);
/// The codes as UTF-8.
std::string Encode(std::u32string_view codes);

}  // namespace zorbel::utf8
