// Parsing and writing a level-sized table (999 rows of 6 columns, some quoted cells).
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <string>

#include "foundation/csv/CsvHelper.h"

namespace {

using namespace NxaUtils::EasyCSV;

// The names bound in CsvFields are the same six, in the same order, as in the header line
// MakeTable writes; change the two together.
struct LevelRow {
    int id = 0;
    std::string board;
    int pairs = 0;
    std::string command;
    int time = 0;
    std::string note;
    static const std::vector<CsvField<LevelRow>>& CsvFields() {
        // Built on the first call and kept, so later conversions reuse one list and the returned
        // reference stays valid.
        static const std::vector<CsvField<LevelRow>> fields{
            MakeCsvField("id", &LevelRow::id),       MakeCsvField("board", &LevelRow::board),
            MakeCsvField("pairs", &LevelRow::pairs), MakeCsvField("command", &LevelRow::command),
            MakeCsvField("time", &LevelRow::time),   MakeCsvField("note", &LevelRow::note),
        };
        return fields;
    }
};

std::string MakeTable(int rows) {
    std::string text = "id,board,pairs,command,time,note\r\nint,string,int,string,int,string\r\n";
    for (int r = 0; r < rows; ++r) {
        // The board cell is 80 ones, matching its 8x10 prefix, and pairs cycles from 4 to 23: row
        // 25 gets 25 % 20 + 4 = 9. The command is quoted because it holds commas, which would
        // otherwise split it into more cells; the doubled quotes in the last cell stand for say
        // "hi".
        text += std::to_string(r) + ",8x10:" + std::string(80, '1') + "," + std::to_string(r % 20 + 4) +
                ",\"move,0,1;flip,x\"," + std::to_string(150) + ",\"say \"\"hi\"\"\"\r\n";
    }
    return text;
}

void BM_Parse(benchmark::State& state) {
    // The text is built before the loop, so only the parsing is timed.
    const std::string text = MakeTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CsvTable table("levels", text, true, true);
        benchmark::DoNotOptimize(table.RowCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Parse)->Arg(999);

void BM_ConvertToList(benchmark::State& state) {
    // Created once, untimed, under the name the loop asks for; the Clear after the loop pairs with
    // it.
    CsvHelper::Create("levels", MakeTable(static_cast<int>(state.range(0))), true, true);
    for (auto _ : state) {
        auto rows = CsvHelper::ConvertToList<LevelRow>("levels", 2);
        benchmark::DoNotOptimize(rows.data());
    }
    CsvHelper::Clear();
}
BENCHMARK(BM_ConvertToList)->Arg(999);

void BM_GetData(benchmark::State& state) {
    CsvTable table("levels", MakeTable(static_cast<int>(state.range(0))), true, true);
    for (auto _ : state) {
        // CRLF and comma are what MakeTable writes too, and a new string is produced on each pass.
        std::string text = table.GetData(CsvTable::LineBreak::CRLF, ',');
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_GetData)->Arg(999);

}  // namespace

PP_BENCHMARK_MAIN(Nothing)
