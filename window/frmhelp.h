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

    qint16 snippetIndex() const { return m_snippetIndex; }

private:
    void bindEvents();

    void Form_Load();
    void Command4_Click();

    qint16 m_snippetIndex = 0;
};
