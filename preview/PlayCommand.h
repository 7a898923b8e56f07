#pragma once

class Prompts;
class QWidget;
class ServiceList;

// The Play command: previews the selected service in a modal preview window, with the main
// window hidden until the preview ends.
void btnplayClick(const ServiceList& services, bool adminMode, Prompts& prompts, QWidget* mainWindow);
