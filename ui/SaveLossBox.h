#pragma once

class ListDocument;
class Prompts;

// After a receiver's file was built (a save, a send): the box of the characters an encoding
// could not hold, then the information box that names what the file could not hold, with the
// window's way of writing names in Latin letters. No box when nothing was lost.
void showSaveLosses(const ListDocument& document, Prompts& prompts);
