#include "LimitedLineEdit.h"

#include <QValidator>

// Validators see every change, typed or pasted, and may shorten it.
class LimitedLineEdit::Limiter : public QValidator
{
public:
    explicit Limiter(LimitedLineEdit& edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString& input, int& pos) const override
    {
        if (m_edit.m_loading) return Acceptable;
        // An overlong loaded text may stay as long as it is, but never grow.
        const qsizetype room = std::max<qsizetype>(m_edit.m_limit, m_edit.m_lengthBefore);
        const qsizetype excess = input.size() - room;
        if (excess > 0) {
            // The characters just inserted stand before the cursor.
            qsizetype cut = std::min<qsizetype>(excess, pos);
            // A character that does not fit whole goes whole: never half a surrogate pair.
            const qsizetype from = pos - cut;
            if (from > 0 && input[from].isLowSurrogate() && input[from - 1].isHighSurrogate()) ++cut;
            input.remove(pos - cut, cut);
            pos -= int(cut);
        }
        return Acceptable;
    }

private:
    LimitedLineEdit& m_edit;
};

LimitedLineEdit::LimitedLineEdit(int limit, QWidget* parent) : QLineEdit(parent), m_limit(limit)
{
    setValidator(new Limiter(*this));
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_lengthBefore = text.size(); });
}

void LimitedLineEdit::load(const QString& text)
{
    m_loading = true;
    setText(text);
    m_loading = false;
}
