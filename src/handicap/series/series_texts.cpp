/*
 * Builds the table of titles, columns, rule lengths and step-order switches for one build.
 * forBuild starts from the member defaults in the header, sets the values both builds start with,
 * then lets one branch per build overwrite what differs. A value that is not assigned here
 * therefore comes from the header. The web heads are plain data: each inner list is one line, and
 * each item gives a column and either a fixed text or the kind of value to put there.
 */
#include "handicap/series/series_texts.h"

#include "handicap/profile.h"

namespace ondara::handicap {

namespace {

constexpr const char* kTitle = "CLASSIFICA IRC DI PIU' REGATE PER PUNTI";
constexpr const char* kGroupsTitle = "CLASSIFICA IRC DI PIU' REGATE PER PUNTI PER GRUPPI";
constexpr const char* kFinalGroupsTitle = "CLASSIFICA IRC FINALE DELLE DUE MANCHE PER GRUPPI";

HeadItem text(int column, std::string t) { return {HeadItem::Text, column, std::move(t)}; }
HeadItem event(int column) { return {HeadItem::EventName, column, {}}; }
HeadItem heat(int column) { return {HeadItem::Heat, column, {}}; }
// The run stamp with the number of discards after it.
HeadLine stampLine() { return {{HeadItem::RunStamp, 1, {}}, {HeadItem::Discards, 60, {}}}; }

}  // namespace

SeriesTexts SeriesTexts::forBuild(Build build) {
    SeriesTexts t;
    t.general.webName = "webpt.txt";
    t.groups.webName = "webpct.txt";
    t.finalGeneral.webName = "web2m.txt";
    t.finalGroups.webName = "web2mc.txt";
    // Start values for both builds. The TimeOnDistance branch later replaces ruleLength (162
    // becomes 153) and webGroupRule (33 becomes 36), but keeps paperGroupRule 35 and
    // webTitleColumn 5.
    t.finalGroups.ruleLength = 162;
    t.finalGroups.paperGroupRule = 35;
    t.finalGroups.webGroupRule = 33;
    t.finalGroups.webTitleColumn = 5;

    if (build == Build::TimeOnDistance) {
        t.label2 = QStringLiteral(" QUANTI  SCARTI  VANNO CONSIDERATI ? ");
        t.discardsBoxLength = 3;
        t.help13 = "GUIDAD13.TXT";
        t.bannerBeforeScan = false;
        t.webFileBeforeFontCheck = false;
        t.webRunClosesBanner = false;

        t.general.ruleLength = 165;
        t.general.paperHeatColumn = 66;
        // The 39 '=' underline kTitle, which is 39 characters long, so a change of the title needs
        // a change of the count. The bare braces are empty lines.
        t.general.webHead = {{text(10, kTitle)}, {text(10, std::string(39, '='))}, {}, {event(4), heat(50)}, {},
                             stampLine()};
        t.groups.ruleLength = 162;
        t.groups.paperTitle = kGroupsTitle;
        t.groups.paperTitleColumn = 3;
        t.groups.paperHeatColumn = 66;
        t.groups.paperGroupRule = 25;
        t.groups.webGroupRule = 27;
        // Same pattern as the general head: kGroupsTitle has 50 characters, hence 50 '='.
        t.groups.webHead = {{text(4, kGroupsTitle)}, {text(4, std::string(50, '='))}, {}, {event(4), heat(50)}, {},
                            stampLine()};

        t.heat1DialogTitle = QStringLiteral("NOME FILE  1^  MANCHE");
        t.heat1Empty = QStringLiteral("L' archivio della 1^ Manche e' vuoto");
        t.heat2Empty = QStringLiteral("L' archivio della 2^ Manche e' vuoto");
        t.command3D1 = QStringLiteral("CLASSIFICA IN GENERALE");
        t.command3D2 = QStringLiteral("CLASSIFICA PER CLASSI");
        t.help17 = "GUIDAD17.TXT";
        t.finalGeneral.nameTitle = "Nome yacht";
        t.finalGeneral.webTitleColumn = 5;
        t.finalGroups.paperTitle = kFinalGroupsTitle;
        t.finalGroups.paperTitleColumn = 2;
        t.finalGroups.webTitle = kFinalGroupsTitle;
        t.finalGroups.ruleLength = 153;
        t.finalGroups.groupColumn = 22;
        t.finalGroups.nameColumn = 26;
        t.finalGroups.webGroupRule = 36;
        t.finalGroups.webGroupRuleEmptyLine = true;
    } else {
        // Four lines instead of six: the event comes first, the heat shares the title's line, and
        // there is no underline.
        t.general.webHead = {{event(8)}, {text(8, kTitle), heat(60)}, {}, stampLine()};
        t.groups.ruleLength = 165;
        t.groups.paperGroupRule = 30;
        t.groups.webGroupRule = 33;
        t.groups.webHead = {{text(20, kGroupsTitle)}, {}, {event(4), heat(40)}, {}, stampLine()};
    }
    return t;
}

}  // namespace ondara::handicap
