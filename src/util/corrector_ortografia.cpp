// The spell check dialog and its walk over the words of a note.
#include "util/corrector_ortografia.h"

#include "platform/ui/dialogos.h"
#include "util/ortografia.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// "frmOrtografia": one misspelt word with its suggestions; MostrarModal answers Cambiar to change it
// to the text of txtCambiarA, Ignorar to pass over it, 0 to end the check.
class FrmOrtografia : public QDialog {
public:
    static constexpr int Cambiar = 1;
    static constexpr int Ignorar = 2;

    FrmOrtografia(QWidget *padre, const QString &palabra, const QStringList &sugerencias) : QDialog(padre)
    {
        setObjectName(QStringLiteral("frmOrtografia"));
        setWindowTitle(QStringLiteral("Corrector ortografico"));
        auto *lblPalabra = new QLabel(palabra, this);
        lblPalabra->setObjectName(QStringLiteral("lblPalabra"));
        auto *lstSugerencias = new QListWidget(this);
        lstSugerencias->setObjectName(QStringLiteral("lstSugerencias"));
        lstSugerencias->addItems(sugerencias);
        txtCambiarA = new QLineEdit(sugerencias.value(0, palabra), this);
        txtCambiarA->setObjectName(QStringLiteral("txtCambiarA"));
        connect(lstSugerencias, &QListWidget::currentTextChanged, txtCambiarA, &QLineEdit::setText);
        auto *cambiar = new QPushButton(QStringLiteral("&Cambiar"), this);
        auto *ignorar = new QPushButton(QStringLiteral("&Ignorar"), this);
        auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
        connect(cambiar, &QPushButton::clicked, this, [this] { done(Cambiar); });
        connect(ignorar, &QPushButton::clicked, this, [this] { done(Ignorar); });
        connect(cancelar, &QPushButton::clicked, this, [this] { done(0); });
        auto *capas = new QVBoxLayout(this);
        capas->addWidget(new QLabel(QStringLiteral("No está en el diccionario:"), this));
        capas->addWidget(lblPalabra);
        capas->addWidget(lstSugerencias);
        capas->addWidget(txtCambiarA);
        auto *pie = new QHBoxLayout;
        pie->addWidget(cambiar);
        pie->addWidget(ignorar);
        pie->addWidget(cancelar);
        capas->addLayout(pie);
    }

    QLineEdit *txtCambiarA;
};

} // namespace

bool CorregirOrtografia(QWidget *padre, QTextDocument &documento)
{
    const std::unique_ptr<Ortografia> corrector = Ortografia::abrir();
    if (!corrector)
        return false;
    static const QRegularExpression palabras(QStringLiteral("\\p{L}+"));
    QStringList ignoradas;
    qsizetype desde = 0;
    for (;;) {
        const QRegularExpressionMatch m = palabras.match(documento.toPlainText(), desde);
        if (!m.hasMatch())
            break;
        const QString palabra = m.captured();
        desde = m.capturedEnd();
        if (ignoradas.contains(palabra) || corrector->correcta(palabra))
            continue;
        FrmOrtografia f(padre, palabra, corrector->sugerencias(palabra));
        const int respuesta = Dialogos::MostrarModal(&f);
        if (respuesta == FrmOrtografia::Ignorar) {
            ignoradas << palabra;
            continue;
        }
        if (respuesta != FrmOrtografia::Cambiar)
            break;
        const QString nueva = f.txtCambiarA->text();
        if (nueva.isEmpty() || nueva == palabra)
            continue;
        QTextCursor primera(&documento);
        primera.setPosition(int(m.capturedStart()) + 1);
        const QTextCharFormat formato = primera.charFormat();
        QTextCursor c(&documento);
        c.setPosition(int(m.capturedStart()));
        c.setPosition(int(m.capturedEnd()), QTextCursor::KeepAnchor);
        c.insertText(nueva, formato);
        desde = m.capturedStart() + nueva.size();
    }
    return true;
}
