#include "level/LevelRowCheck.h"

#include "foundation/csv/CsvHelper.h"
#include "level/LevelTableCheck.h"
#include "level/LevelTool.h"
#include "linkboard/SplitText.h"

int LevelRowCheck::Run(const std::string& line, std::ostream& out, std::ostream& err) {
    std::string_view text = line;
    // A line taken from a terminal or a file may keep its line break.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    const auto pieces = LinkSystem::SplitText(text, '\t');
    if (pieces.size() != 3) {
        err << "pairpath-level row: a copied level line is PAIRS<TAB>SCRIPT<TAB>BOARD; this one has " << pieces.size()
            << (pieces.size() == 1 ? " piece" : " pieces") << "\n";
        return LevelTool::ExitBadInput;
    }
    // The line becomes the only row of a table, so every check of a table row applies to it.
    std::string table = "id,level,pairs,command,board\r\nint,int,int,string,string\r\n0,1,";
    using NxaUtils::EasyCSV::CsvHelper;
    CsvHelper::AppendQuoted(pieces[0], ",", table);
    table += ',';
    CsvHelper::AppendQuoted(pieces[1], ",", table);
    table += ',';
    CsvHelper::AppendQuoted(pieces[2], ",", table);
    const LevelTableCheck::Report report = LevelTableCheck::Check(table);
    if (report.rows.size() != 1) {
        err << "pairpath-level row: the line did not read as one table row\n";
        return LevelTool::ExitBadInput;
    }
    LevelTableCheck::PrintRow(report.rows[0], out);
    return report.ok() ? LevelTool::ExitOk : LevelTool::ExitProblems;
}
