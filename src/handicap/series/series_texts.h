// What the series standings (Form13) and the final of two heats (Form17)
// do differently in the two builds: texts, layouts of the printed and web
// reports, and the order of a few steps.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace ondara::handicap {

enum class Build;

// One item of a title line of a web file.
struct HeadItem {
    enum Kind { Text, EventName, Heat, RunStamp, Discards };
    Kind kind = Text;
    int column = 1;
    std::string text;  // Text only
};
// The items of one line; an empty list is an empty line.
using HeadLine = std::vector<HeadItem>;

// One of the two standings (general, by groups).
struct StandingsLayout {
    int ruleLength = 175;
    std::string paperTitle = "CLASSIFICA IRC DI PIU' REGATE PER PUNTI";
    int paperTitleColumn = 8;
    int paperHeatColumn = 60;
    int paperGroupRule = 0;  // by groups: "-" after each listed group
    int webGroupRule = 0;
    std::string webName;  // "webpt.txt"
    std::vector<HeadLine> webHead;
};

// One of the two finals (general, by groups).
struct FinalLayout {
    std::string paperTitle = "CLASSIFICA IRC FINALE DELLE DUE MANCHE";
    int paperTitleColumn = 5;
    std::string webTitle = "CLASSIFICA IRC FINALE DELLE DUE MANCHE";
    int webTitleColumn = 20;
    int ruleLength = 155;
    std::string nameTitle = "Nome yact";
    int groupColumn = 21;
    int nameColumn = 25;
    int paperGroupRule = 0;  // by groups, after groups 0 to 8
    int webGroupRule = 0;
    bool webGroupRuleEmptyLine = false;
    std::string webName;  // "web2m.txt"
};

struct SeriesTexts {
    // Form13
    QString label2 = QStringLiteral("QUANTI  SCARTI  VANNO CONSIDERATI ? ");
    int discardsBoxLength = 1;
    std::string help13 = "GUIDA13.TXT";
    bool bannerBeforeScan = true;        // else after the boats are read
    bool webFileBeforeFontCheck = true;  // else after the sort
    bool webRunClosesBanner = true;      // else the chain removes it
    StandingsLayout general, groups;

    // Form17
    QString heat1DialogTitle = QStringLiteral("FILE 1^MANCHE");  // cmd11 (ondadist cmd171)
    QString heat2DialogTitle = QStringLiteral("NOME FILE  2^ MANCHE");  // CMD172
    QString heat1Empty = QStringLiteral("L' ARCHIVIO 1^ MANCHE E' VUOTO");
    QString heat2Empty = QStringLiteral("L' ARCHIVIO 2^ MANCHE E' VUOTO");
    QString command3D1 = QStringLiteral("CLASSIFICA  IN GENERALE");
    QString command3D2 = QStringLiteral("CLASSIFICA PER GRUPPI");
    std::string help17 = "GUIDA17.TXT";
    FinalLayout finalGeneral, finalGroups;

    static SeriesTexts forBuild(Build build);
};

}  // namespace ondara::handicap
