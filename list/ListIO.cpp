/*
 * Picks the reader or writer for a format and runs it on the buffers of the caller's context. A
 * Velta list passes through RawBuffer as a whole, while the text formats are read from a line
 * stream and written by way of LineList. The encoding noted in LineList by a text read is there
 * for a later save.
 */
#include "ListIO.h"

#include "CfgFile.h"
#include "LineStream.h"
#include "M3uFile.h"
#include "TextLines.h"
#include "TxtFile.h"
#include "VeltaFile.h"

#include <QIODevice>

namespace {

// The readers take the non-blank lines as they are decoded; LineList keeps the encoding.
ReadOutcome readText(ListFormat format, LineStream& lines, ListContext& ctx)
{
    // Empties the lines left by an earlier read or save, as the reader takes its lines from the
    // stream and not from here.
    ctx.LineList.lines.clear();
    ctx.LineList.encoding = lines.encoding();
    switch (format) {
    case ListFormat::M3u:
        return M3uFile::FillAllFromM3u(lines, ctx.list, ctx.MergeMode, ctx.prompts);
    case ListFormat::Cfg:
        return CfgFile::FillAllFromCFG(lines, ctx.list, ctx.MergeMode, ctx.prompts);
    default:
        return TxtFile::FillAllFromTxt(lines, ctx.list, ctx.MergeMode, ctx.prompts);
    }
}

ReadOutcome readVelta(QByteArray bytes, ListContext& ctx)
{
    // The bytes are moved in first because the reader works on the context's buffer, which keeps
    // the file's image after the read.
    ctx.RawBuffer = std::move(bytes);
    return VeltaFile::FillAllFromUiptv(ctx.RawBuffer, ctx.list, ctx.MergeMode, ctx.prompts);
}

} // namespace

ReadOutcome readList(ListFormat format, QByteArray fileBytes, ListContext& ctx)
{
    if (format == ListFormat::Uiptv) return readVelta(std::move(fileBytes), ctx);
    LineStream lines(std::move(fileBytes), LineStream::Blank::Skip);
    return readText(format, lines, ctx);
}

ReadOutcome readList(ListFormat format, QIODevice& file, ListContext& ctx)
{
    if (format == ListFormat::Uiptv) return readVelta(file.readAll(), ctx);
    // The stream reads from file while the reader runs, so the device must stay open until this
    // returns.
    LineStream lines(file, LineStream::Blank::Skip);
    return readText(format, lines, ctx);
}

QByteArray writeList(SaveFormat format, ListContext& ctx)
{
    switch (format) {
    case SaveFormat::Velta:
        VeltaFile::Create_QBV(ctx.list, ctx.AdminMode, ctx.prompts, ctx.RawBuffer);
        return ctx.RawBuffer;
    case SaveFormat::Tm210:
        CfgFile::Create_210(ctx.list, ctx.AdminMode, ctx.prompts, ctx.LineList);
        break;
    case SaveFormat::Tm260:
        CfgFile::Create_260(ctx.list, ctx.AdminMode, ctx.prompts, ctx.LineList);
        break;
    }
    // Reached by the text formats only; Velta has already returned its bytes.
    return ctx.LineList.save();
}
