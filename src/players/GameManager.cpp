/*
 * Edits the typed word inside textBox itself, which is its only store; either box may be unset and
 * is then skipped.
 */
#include "players/GameManager.hpp"

#include "platform/scene/World.hpp"

#include "platform/ui/Text.hpp"
#include "words/Utf8.hpp"

namespace zorbel {

void GameManager::Start() {
    RegisterService();
    if (textBox) textBox->SetText("");
    if (printBox) printBox->SetText("");
}

void GameManager::AddLetter(const std::string& letter) {
    if (textBox) textBox->SetText(textBox->text() + letter);
}

void GameManager::DeleteLetter() {
    if (!textBox || textBox->text().empty()) return;
    // By character, not byte: a key label may be any letter.
    std::string text = textBox->text();
    // Cuts all the bytes of the last character: "né" is three bytes in UTF-8 and loses two,
    // leaving "n".
    text.resize(text.size() - utf8::SuffixBytes(text, 1));
    textBox->SetText(std::move(text));
}

void GameManager::SubmitWord() {
    if (!textBox) return;
    if (printBox) printBox->SetText(textBox->text());
    textBox->SetText("");
}

}  // namespace zorbel
