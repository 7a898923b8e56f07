/*
 * Feeds short lists of lines to the text importer and compares the services, the boxes, the
 * outcome and the selected row it leaves. One parameterized test passes the importer as a function
 * to checkReader, together with a ReaderCase. The cases start from the same one-row list and
 * differ in their lines and in whether they run as Open (false) or Sync (true).
 */
#include "TxtFile.h"
#include "TextInput.h"

#include <gtest/gtest.h>

namespace {

// Compared as the whole text of the error box; the report box still follows it.
const QString txtStopped = "Error in format: import stopped";

class TxtRead : public ::testing::TestWithParam<ReaderCase>
{
};

TEST_P(TxtRead, ServicesBoxesAndSelection)
{
    checkReader(TxtFile::FillAllFromTxt, GetParam());
}

// The first hash splits URL from name, so "u#a#b" gives the URL u and the name a#b. Sync matches
// by name: "new#Old" updates the existing row, "n1#N" adds one and "n2#N" updates that one, hence
// report(1, 2).
INSTANTIATE_TEST_SUITE_P(
    Cases, TxtRead,
    ::testing::Values(
        ReaderCase{"split at the first hash, both parts trimmed",
                   {"  http://a  #  News  ", "#Name only", "#", "u#a#b", "#EXTM3U"},
                   false,
                   {kOld},
                   {{"News", "http://a", "", false},
                    {"Name only", "", "", false},
                    {"", "", "", false},
                    {"a#b", "u", "", false},
                    {"EXTM3U", "", "", false}},
                   boxes({{"information", report(5, 0)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{"a line without hash stops even before valid lines",
                   {"u1#A", "no hash here", "u2#B"},
                   false,
                   {kOld},
                   {{"A", "u1", "", false}},
                   boxes({{"error", txtStopped}, {"information", report(1, 0)}}),
                   ReadOutcome::FormatError,
                   0},
        ReaderCase{"Sync clears the picon and the adult flag; a repeated name updates the row it added",
                   {"new#Old", "n1#N", "n2#N"},
                   true,
                   {kOld},
                   {{"Old", "new", "", false}, {"N", "n2", "", false}},
                   boxes({{"information", report(1, 2)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{"no line: Open empties the list",
                   {" ", ""},
                   false,
                   {kOld},
                   {},
                   boxes({{"information", report(0, 0)}}),
                   ReadOutcome::Completed,
                   -1},
        ReaderCase{"no line: Sync keeps the list",
                   {},
                   true,
                   {kOld},
                   {kOld},
                   boxes({{"information", report(0, 0)}}),
                   ReadOutcome::Completed,
                   0}),
    caseName);

} // namespace
