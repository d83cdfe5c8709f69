#include "shell/UnloadAllForms.h"
#include "platform/Form.h"
#include "platform/Platform.h"

#include <QSet>

void UnloadAllForms()
{
    static bool running = false;
    if (running)
        return;   // an unload event called us again: the outer call finishes the job
    running = true;

    QSet<Form *> done;
    // Unload events may load forms (the launcher shows the exit screen):
    // keep going until no loaded form is left that was not unloaded yet.
    for (;;) {
        Form *next = nullptr;
        for (Form *f : Form::loadedForms()) {
            if (!done.contains(f)) {
                next = f;
                break;
            }
        }
        if (!next)
            break;
        done.insert(next);
        next->Unload();
    }

    running = false;
    platform::app().end(0);
}
