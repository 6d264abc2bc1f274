// One write of a file that the program replaces whole, for the kill runs of
// bench/kill_runs.sh, which kill it at random moments:
//   replace_once generate ELEMENTS PATH OUTDIR   one generation into OUTDIR/items_ext.txt
//   replace_once settings INI VALUE              ScrivelOrvo.ini-like file INI read, its
//                                                ElementFile set to VALUE, written back
// Exit status 0 when the write went through.

#include "IniFile.h"
#include "ItemNames.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: replace_once generate ELEMENTS PATH OUTDIR | settings INI VALUE\n");
    return 2;
}

int Run(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "generate") == 0) {
        TItemList itemList;
        OrvoPathData pathData;
        GenerateItemNameList(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]), QFile::decodeName(argv[4]),
                             itemList, pathData, [](const QString&) {});
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "settings") == 0) {
        TMemIniFile settings(QFile::decodeName(argv[2]));
        settings.WriteString(QStringLiteral("Options"), QStringLiteral("ElementFile"), QFile::decodeName(argv[3]));
        settings.UpdateFile();
        return 0;
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "replace_once: %s\n", error.what());
        return 1;
    }
}
