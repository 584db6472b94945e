/*
 * Collects four values for one answer and lets the dialog close as accepted only when all of them
 * pass the rules in Romaneo::CampoValida. A value is typed or set by clicking a coloured button;
 * typing is checked when a navigation key leaves the box, and CmdAceptar_Click checks all four
 * again. The index 0 to 3 ties together Campos, txtFields, the captions and the grid rows. pedir
 * runs the dialog and converts the texts once m_aceptado is set.
 */
#include "weighing/romaneo/estacion/frmdientes.h"

#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "util/estilos.h"
#include "weighing/romaneo/estacion/dientes.h"

#include <cmath>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each entry is both the object name of the box with the same index and the field name handed to
// Romaneo::CampoValida, so the order must match txtFields.
const char *const Campos[4] = {"Dientes", "Conformacion", "Contusiones", "Terminacion"};

QPushButton *etiquetaValor(const QString &texto, const char *color, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setFixedSize(28, 28);
    b->setFlat(true);
    b->setAutoDefault(false);
    // A click must not take the focus from the box being edited, or that box would get a FocusOut
    // and the highlighted band would no longer mark the focused row.
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("font-weight: bold; color: white; background-color: %1;")
                         .arg(QString::fromLatin1(color)));
    return b;
}

} // namespace

FrmDientes::FrmDientes(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDientes"));
    setWindowTitle(QStringLiteral("Datos Adicionales"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto *g = new QGridLayout(this);
    // Created before the other widgets so that they are stacked above it, and kept out of the
    // layout because eventFilter places it by hand behind the focused row.
    LBLFONDO = new QLabel(this);
    LBLFONDO->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 255);"));
    const QStringList titulos{QStringLiteral("DIENTES"), QStringLiteral("Conformación:"),
                              QStringLiteral("Contusiones:"), QStringLiteral("Terminacion")};
    const QStringList leyendas{
        {},
        QStringLiteral("A:Excelente  B:Muy Buena  C:Buena  D:Regular  E:Inferior"),
        QStringLiteral("0:No visible  1:Cto.Delantero  2:Cto.Trasero  3:Dorsal"),
        QStringLiteral("Grado de gordura\n0:Insuficiente 1:Adecuado 2:Ideal 3:Engrasado 4:Excesivo")};
    for (int i = 0; i < 4; ++i) {
        // Each field takes two grid rows, the box and its legend below: field 3 uses rows 6 and 7,
        // which leaves row 8 for the accept button.
        const int fila = i * 2;
        g->addWidget(new QLabel(titulos[i], this), fila, 0);
        txtFields[std::size_t(i)] = new QLineEdit(this);
        txtFields[std::size_t(i)]->setObjectName(QString::fromLatin1(Campos[i]));
        txtFields[std::size_t(i)]->installEventFilter(this);
        g->addWidget(txtFields[std::size_t(i)], fila, 1);
        if (!leyendas[i].isEmpty())
            g->addWidget(new QLabel(leyendas[i], this), fila + 1, 1, 1, 2);
    }
    txtFields[1]->setMaxLength(1);
    // Adds one row of value buttons beside the box numbered caja. With caja 1 the row lands in
    // grid row 2, and clicking "C" puts C in txtFields[1]. The text is captured by copy because
    // textos is gone by the time of a click. The click itself runs no check. Both lists need at
    // least as many entries as the button array.
    const auto fila = [&](auto &etiquetas, int caja, const QStringList &textos,
                          const QList<const char *> &colores) {
        auto *h = new QHBoxLayout;
        for (std::size_t j = 0; j < etiquetas.size(); ++j) {
            etiquetas[j] = etiquetaValor(textos[qsizetype(j)], colores[qsizetype(j)], this);
            h->addWidget(etiquetas[j]);
            connect(etiquetas[j], &QPushButton::clicked, this,
                    [this, caja, t = textos[qsizetype(j)]] { txtFields[std::size_t(caja)]->setText(t); });
        }
        g->addLayout(h, caja * 2, 2);
    };
    fila(LblConformacion, 1,
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
          QStringLiteral("E")},
         {"rgb(0,0,255)", "rgb(0,128,0)", "rgb(0,0,0)", "rgb(192,64,0)", "rgb(192,0,0)"});
    fila(LbContusiones, 2,
         {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
         {"rgb(128,128,255)", "rgb(128,128,255)", "rgb(128,128,255)", "rgb(128,128,255)"});
    fila(
        LbTerminacion, 3,
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
         QStringLiteral("4")},
        {"rgb(255,128,255)", "rgb(255,128,255)", "rgb(255,128,255)", "rgb(255,128,255)", "rgb(255,128,255)"});
    CmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    CmdAceptar->setAutoDefault(false);
    g->addWidget(CmdAceptar, 8, 0, 1, 3);
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    // With auto-default off, Enter does not press the focused button by itself, so the filter has
    // to watch it too.
    CmdAceptar->installEventFilter(this);
    ModGlobal::AplicaEstiloFormulario(this, true);
}

bool FrmDientes::CampoValida(int indice)
{
    // The rules decide and this method only shows their message, so a caller that gets false need
    // not report anything more.
    const Romaneo::ChequeoDientes ch =
        Romaneo::CampoValida(QString::fromLatin1(Campos[indice]), txtFields[std::size_t(indice)]->text());
    if (!ch.ok)
        Dialogos::MsgBox(ch.mensaje, vbCritical, QString::fromLatin1(Romaneo::TituloDientes));
    return ch.ok;
}

void FrmDientes::CmdAceptar_Click()
{
    // Stops at the first field that fails, so the operator sees one message at a time: if field 1
    // fails, fields 2 and 3 are not checked, the focus goes to field 1 and the dialog stays open.
    for (int i = 0; i < 4; ++i)
        if (!CampoValida(i)) {
            txtFields[std::size_t(i)]->setFocus();
            return;
        }
    m_aceptado = true;
    accept();
}

std::optional<Romaneo::RespuestaDientes> FrmDientes::pedir()
{
    // Only a fully checked accept sets this again, so closing the dialog in another way yields
    // nullopt.
    m_aceptado = false;
    Dialogos::MostrarModal(this);
    if (!m_aceptado)
        return std::nullopt;
    Romaneo::RespuestaDientes r;
    r.dientes = txtFields[0]->text();
    r.conformacion = txtFields[1]->text().trimmed();
    // nearbyint follows the current rounding mode, by default halves to even: 2.5 becomes 2 and
    // 3.5 becomes 4. A plain cast would drop the fraction instead.
    r.contusiones = int(std::nearbyint(Valor::Val(txtFields[2]->text())));
    r.terminacion = int(std::nearbyint(Valor::Val(txtFields[3]->text())));
    return r;
}

bool FrmDientes::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter on «Aceptar», where Enter on the last value leaves the focus, presses it.
    if (objeto == CmdAceptar) {
        if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                CmdAceptar->click();
                return true;
            }
        }
        return QDialog::eventFilter(objeto, evento);
    }
    for (int i = 0; i < 4; ++i) {
        QLineEdit *caja = txtFields[std::size_t(i)];
        if (objeto != caja)
            continue;
        if (evento->type() == QEvent::FocusIn)
            LBLFONDO->setGeometry(0, caja->y(), width(), caja->height());
        else if (evento->type() == QEvent::FocusOut)
            caja->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        else if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            // The order of the conditions matters: CampoValida can open a message box, so it must
            // run only for these four keys and not for every character typed. When it fails, the
            // focus is not moved and the key goes on to the base class.
            if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down || k == Qt::Key_Up) &&
                CampoValida(i)) {
                // Up goes back and the other keys go forward. From field 3, Enter gives 4, the
                // accept button; from field 0, Up gives -1, so the focus stays and the key is
                // still consumed.
                const int siguiente = k == Qt::Key_Up ? i - 1 : i + 1;
                if (siguiente >= 0 && siguiente < 4)
                    txtFields[std::size_t(siguiente)]->setFocus();
                else if (siguiente == 4)
                    CmdAceptar->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
