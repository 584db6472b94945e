// The numeric keypad.

#include "payments/uctecladonum.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The order is the layout: the constructor places each caption by its index, and the same text is
// later what the key does, so a caption changed here must also change in pulsar.
const char *const LeyendasTeclado[] = {"7", "8", "9", "4", "5", "6", "1",
                                       "2", "3", "0", ",", "←", "C", "Enter"};

} // namespace

UCTecladoNum::UCTecladoNum(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UCTecladoNum1"));
    auto *rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    m_visor = new QLabel(this);
    m_visor->setObjectName(QStringLiteral("visor"));
    m_visor->setFrameShape(QFrame::Panel);
    m_visor->setFrameShadow(QFrame::Sunken);
    m_visor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_visor->setMinimumWidth(m_visor->fontMetrics().horizontalAdvance(QString(14, u'0')));
    rejilla->addWidget(m_visor, 0, 0, 1, 3);
    int i = 0;
    for (const char *l : LeyendasTeclado) {
        const QString leyenda = QString::fromUtf8(l);
        auto *b = new QPushButton(leyenda, this);
        b->setObjectName(QStringLiteral("tecla") + QString::number(i));
        b->setFocusPolicy(Qt::NoFocus);
        // In a dialog, an auto-default button could be clicked by the keyboard's Enter, typing a
        // stray character.
        b->setAutoDefault(false);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(leyenda) + 16);
        connect(b, &QPushButton::clicked, this, [this, leyenda] { pulsar(leyenda); });
        // Index 13 falls in row 5, column 1 by the formula below too; the branch exists to span
        // two columns, beside "C" (index 12: row 5, column 0).
        if (leyenda == QLatin1String("Enter"))
            rejilla->addWidget(b, 5, 1, 1, 2);
        else
            rejilla->addWidget(b, 1 + i / 3, i % 3);
        ++i;
    }
}

// Emits nothing, so a host may call it from its ValorTecleado handler without looping.
void UCTecladoNum::setText(const QString &texto)
{
    m_texto = texto;
    m_visor->setText(texto);
}

QPushButton *UCTecladoNum::tecla(const QString &leyenda) const
{
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->text() == leyenda)
            return b;
    return nullptr;
}

void UCTecladoNum::pulsar(const QString &leyenda)
{
    if (leyenda == QLatin1String("Enter"))
        return emit Avanzar();
    if (leyenda == QLatin1String("C"))
        setText({});
    else if (leyenda == QStringLiteral("←"))
        setText(m_texto.left(m_texto.size() - 1));
    else
        setText(m_texto + leyenda);
    // Also sent when nothing changed, as when erasing an empty text.
    emit ValorTecleado(m_texto);
}
