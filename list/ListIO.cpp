#include "ListIO.h"

#include "Prompts.h"
#include "TextLines.h"
#include "VeltaFile.h"

ReadOutcome readList(ListFormat format, const QByteArray& fileBytes, ListContext& ctx)
{
    switch (format) {
    case ListFormat::Uiptv:
        ctx.RawBuffer = fileBytes;
        return VeltaFile::FillAllFromUiptv(ctx.RawBuffer, ctx.list, ctx.MergeMode, ctx.prompts);
    default:
        ctx.prompts.error(QStringLiteral("This file format can not be read yet"));
        return ReadOutcome::Abandoned;
    }
}

QByteArray writeList(SaveFormat format, ListContext& ctx)
{
    switch (format) {
    case SaveFormat::Velta:
        VeltaFile::Create_QBV(ctx.list, ctx.AdminMode, ctx.prompts, ctx.RawBuffer);
        return ctx.RawBuffer;
    default:
        ctx.prompts.error(QStringLiteral("This file format can not be written yet"));
        return {};
    }
}
