/*
 * Holds the texts of the privacy notice as a constant table with one row for each language, and
 * finds the row for a language id. StartManager puts the result into its labels and picks the font
 * by the languageId of the row it got, which after a fallback is "en" and not the id asked for.
 */
#include "core/start/start_manager_text.h"

#include <algorithm>

namespace plumopal {
namespace {

// The values fill the fields of StartManagerText by position: languageId, header, next, policy,
// description. All are string views, so two swapped texts would still compile. English must stay
// first, because For falls back to row 0. Each description ends in a space, since the address is
// joined straight onto it.
constexpr StartManagerText kTexts[] = {
    {"en", "Some permissions required", "Next", "Privacy Policy",
     "Plumopal requires access to permissions to function properly. Privacy is an issue that we take very "
     "seriously. To learn more about how we work with these matters, please read our privacy policy: "},
    {"ru", "Требуется несколько разрешений", "Далее", "Политика конфиденциальности",
     "Для корректной работы \"Плюмопал\" требуется доступ к разрешениям. Мы очень серьезно относимся к вопросу "
     "конфиденциальности. Чтобы узнать о том, какие меры мы принимаем для ее обеспечения, прочитайте наше "
     "Положение о конфиденциальности: "},
    {"pt", "Algumas permissões necessárias", "Próximo", "Política de Privacidade",
     "\"Plumopal\" requer acesso a permissões para funcionar corretamente. A privacidade é um problema que levamos"
     " muito a sério. Para saber mais sobre como trabalhamos com esses assuntos, leia nossa política de "
     "privacidade: "},
    {"it", "Sono necessarie alcune autorizzazioni", "Il prossimo", "Politica sulla riservatezza",
     "\"Plumopal\" richiede l'accesso alle autorizzazioni per funzionare correttamente. La privacy è un problema "
     "che prendiamo molto sul serio. Per saperne di più su come lavoriamo con queste questioni, leggi la nostra "
     "politica sulla privacy: "},
    {"fr", "Certaines autorisations requises", "Suivant", "Politique de confidentialité",
     "\"Plumopal\" nécessite un accès aux autorisations pour fonctionner correctement. La confidentialité est un "
     "problème que nous prenons très au sérieux. Pour en savoir plus sur la façon dont nous travaillons avec ces "
     "questions, veuillez lire notre politique de confidentialité: "},
    {"de", "Einige Berechtigungen erforderlich", "Nächster", "Datenschutz-Bestimmungen",
     "\"Plumopal\" erfordert Zugriff auf Berechtigungen, um ordnungsgemäß zu funktionieren. Datenschutz ist ein "
     "Thema, das wir sehr ernst nehmen. Um mehr darüber zu erfahren, wie wir mit diesen Angelegenheiten umgehen, "
     "lesen Sie bitte unsere Datenschutzbestimmungen: "},
    {"es", "Algunos permisos se requieren", "Próximo", "Política de privacidad",
     "Para functionar correctamente “Plumopal” pide el accesso a permisos.  La privacidad es un problema que nos "
     "tomamos en serio. Para obtener más información sobre cómo trabajamos con estos asuntos, lea nuestra política"
     " de privacidad: "},
};

}  // namespace

const StartManagerText& StartManagerText::For(std::string_view languageId) {
  // The ids are compared whole, so "pt" finds the Portuguese row, but "pt-BR" would find none and
  // get the English one. The reference returned points into the constant table and stays valid for
  // the whole run.
  const auto* text = std::ranges::find(kTexts, languageId, &StartManagerText::languageId);
  return text == std::end(kTexts) ? kTexts[0] : *text;
}

}  // namespace plumopal
