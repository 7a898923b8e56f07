#include "PlaylistGenerator.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

// gen_playlist m3u|txt|cfg N OUT: writes a benchmark input of N entries to OUT.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    bool ok = false;
    const int n = args.size() == 3 ? args[1].toInt(&ok) : 0;
    if (!ok || n < 0 || !QStringList{"m3u", "txt", "cfg"}.contains(args[0])) {
        err << "usage: gen_playlist m3u|txt|cfg N OUT\n";
        return 2;
    }
    const QByteArray bytes = args[0] == u"m3u"   ? PlaylistGenerator::m3u(n)
                             : args[0] == u"txt" ? PlaylistGenerator::txt(n)
                                                 : PlaylistGenerator::cfg(n);
    QSaveFile file(args[2]);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        err << "gen_playlist: cannot write " << args[2] << ": " << file.errorString() << '\n';
        return 1;
    }
    return 0;
}
