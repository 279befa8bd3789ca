// The tutorial's one window: its stored description, its handlers and the
// binding of events to them.
#pragma once

#include "host/form.h"

class FrmHelp : public host::Form
{
    Q_OBJECT
public:
    FrmHelp();

    static const host::FormDescription &description();

    // The snippet that "Process Commands" runs: 0 to 3, as last chosen.
    qint16 snippetIndex = 0;

    // The handlers, public so that tests can raise what the runtime never
    // delivers, such as an index outside the option array.
    void Form_Load();
    void Command4_Click();
    void optSnip_Click(qint16 index);
    void cmdRun_Click();
    void cmdMenu_Click();
    void lblMenu_Click();
    void Timer1_Timer();
    void cmdGallery_Click();
    void cmdViewGallereyCode_Click();
    void picGallery_Click();
    void cmdHelp_Click();
    void cmdConfig_Click();
    void Command3_Click();
    void Command2_Click();

private:
    void bindEvents();
};
