#include "PlaylistGenerator.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

// gen_playlist m3u|txt|cfg N OUT [GROUPS]: writes a benchmark input of N entries to OUT; a
// playlist in GROUPS groups when given. A playlist is written a block at a time, so one of
// ten million entries never sits in memory whole.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    bool ok = false;
    bool groupsOk = true;
    const int n = args.size() == 3 || args.size() == 4 ? args[1].toInt(&ok) : 0;
    const int groups = args.size() == 4 ? args[3].toInt(&groupsOk) : 0;
    if (!ok || n < 0 || !groupsOk || groups < 0 || !QStringList{"m3u", "txt", "cfg"}.contains(args[0]) ||
        (groups > 0 && args[0] != u"m3u")) {
        err << "usage: gen_playlist m3u|txt|cfg N OUT [GROUPS]  (GROUPS: m3u only)\n";
        return 2;
    }
    QSaveFile file(args[2]);
    bool written = file.open(QIODevice::WriteOnly);
    const auto write = [&file, &written](const QByteArray& bytes) {
        written = written && file.write(bytes) == bytes.size();
    };
    if (args[0] == u"m3u")
        PlaylistGenerator::m3uInBlocks(n, 0, groups, qsizetype(16) << 20, write);
    else
        write(args[0] == u"txt" ? PlaylistGenerator::txt(n) : PlaylistGenerator::cfg(n));
    if (!written || !file.commit()) {
        err << "gen_playlist: cannot write " << args[2] << ": " << file.errorString() << '\n';
        return 1;
    }
    return 0;
}
