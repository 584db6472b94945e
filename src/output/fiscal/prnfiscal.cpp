#include "output/fiscal/prnfiscal.h"

#include "output/fiscal/interfaz_fiscal.h"
#include "output/fiscal/operaciones_fiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "platform/ui/dialogos.h"
#include "util/errores.h"
#include "util/posicion.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A control placed in twips (15 to the pixel) inside its parent.
template <class W> W *enTwips(W *w, int izquierda, int arriba, int ancho, int alto)
{
    w->setGeometry(izquierda / 15, arriba / 15, ancho / 15, alto / 15);
    return w;
}

QPushButton *botonUtilidades(QWidget *padre, const char *nombre, const QString &texto, int izquierda,
                             int arriba, int ancho, int alto)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return enTwips(b, izquierda, arriba, ancho, alto);
}

QLabel *etiquetaUtilidades(QWidget *padre, const QString &nombre, int izquierda, int arriba, int ancho,
                           bool borde)
{
    auto *l = new QLabel(padre);
    l->setObjectName(nombre);
    if (borde)
        l->setFrameShape(QFrame::Box);
    return enTwips(l, izquierda, arriba, ancho, 255);
}

// The command letter of a status option: the one after the "&" of its caption.
QString letraDeOpcion(const QRadioButton *opcion)
{
    const QString texto = opcion->text();
    const qsizetype y = texto.indexOf(u'&');
    return y < 0 ? QString() : texto.mid(y + 1, 1);
}

// The buttons of the left column: 2655 twips wide in the original layout; a little wider here, to the
// diagnostics frame, so that "Cancela (FC o TKFC) Abierto" fits whole in this system's font.
constexpr int AnchoColumnaIzquierda = 2835;

} // namespace

PRNFiscal::PRNFiscal(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PRNFiscal"));
    setWindowTitle(QStringLiteral("Utilidades para Controlador Fiscal"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Controles::aPixeles(8250), Controles::aPixeles(5775));

    Command2[1] = botonUtilidades(this, "Command2_1", QStringLiteral("REALIZAR UN CIERRE Z"), 120, 0,
                                  AnchoColumnaIzquierda, 375);
    Command2[0] = botonUtilidades(this, "Command2_0", QStringLiteral("REALIZAR UN CIERRE X"), 120, 480,
                                  AnchoColumnaIzquierda, 255);
    CmdCancela = botonUtilidades(this, "CmdCancela", QStringLiteral("Cancela (FC o TKFC) Abierto"), 120, 840,
                                 AnchoColumnaIzquierda, 255);
    CmdCancelaTickets = botonUtilidades(this, "CmdCancelaTickets", QStringLiteral("Cancela Tickets Abierto"),
                                        120, 1200, AnchoColumnaIzquierda, 255);
    CmdSalir =
        botonUtilidades(this, "CmdSalir", QStringLiteral("&Salir"), 120, 1560, AnchoColumnaIzquierda, 495);

    Frame2 = enTwips(new QGroupBox(QStringLiteral("Comandos de Diagnosticos"), this), 3000, 0, 5175, 2175);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    const QString opciones[] = {
        QStringLiteral("&N (Información Normal)"),
        QStringLiteral("&P (Caracteristicas del Controlador Fiscal)"),
        QStringLiteral("&C (Información del Contribuyente)"),
        QStringLiteral("&A (Contadores de Documentos)"),
        QStringLiteral("&D (Información del Documento en Curso)"),
    };
    for (int i = 0; i < 5; ++i) {
        OptEstado[std::size_t(i)] =
            enTwips(new QRadioButton(opciones[i], Frame2), 120, 240 + 240 * i, 4935, 240);
        OptEstado[std::size_t(i)]->setObjectName(QStringLiteral("OptEstado_%1").arg(i));
    }
    OptEstado[0]->setChecked(true);
    CmdComando =
        botonUtilidades(Frame2, "CmdComando", QStringLiteral("Ejecutar Comando >>>"), 2520, 1800, 2535, 315);

    Frame1 = enTwips(new QGroupBox(this), 120, 2160, 8055, 3495);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Labels[31] = etiquetaUtilidades(Frame1, QStringLiteral("Labels_31"), 120, 120, 7815, false);
    Labels[31]->setText(QStringLiteral("Respuesta del Comando"));
    Labels[31]->setAlignment(Qt::AlignCenter);
    Labels[31]->setAutoFillBackground(true);
    QPalette cian = Labels[31]->palette();
    cian.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xFF)); // &H00FFFFC0&
    Labels[31]->setPalette(cian);
    for (int k = 0; k < 20; ++k) {
        const bool derecha = k >= 10;
        const int arriba = 420 + 300 * (k % 10);
        Label2[std::size_t(k)] =
            etiquetaUtilidades(Frame1, QStringLiteral("Label2_%1").arg(k), derecha ? 4320 : 120, arriba,
                               derecha ? 1275 : 1875, false);
        QLabel *valor = etiquetaUtilidades(Frame1, QStringLiteral("Labels_%1").arg(k + 1),
                                           derecha ? 5820 : 2040, arriba, 2115, true);
        valor->setToolTip(QStringLiteral("Respuesta%1").arg(k + 1));
        Labels[std::size_t(k + 1)] = valor;
    }

    connect(CmdComando, &QPushButton::clicked, this, [this] { CmdComando_Click(); });
    connect(Command2[0], &QPushButton::clicked, this, [this] { Command2_Click(0); });
    connect(Command2[1], &QPushButton::clicked, this, [this] { Command2_Click(1); });
    connect(CmdCancela, &QPushButton::clicked, this, [this] { CmdCancela_Click(); });
    connect(CmdCancelaTickets, &QPushButton::clicked, this, [this] { CmdCancelaTickets_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

void PRNFiscal::Form_Load()
{
    for (int i = 1; i <= 20; ++i) {
        Label2[std::size_t(i - 1)]->setText(QStringLiteral("Campo %1").arg(i));
        Labels[std::size_t(i)]->clear();
    }
}

void PRNFiscal::CargarCampos()
{
    for (int i = 1; i <= 19; ++i)
        Labels[std::size_t(i)]->setText(Rt_PrnFiscal::Respuesta(i));
    Labels[20]->clear();
}

void PRNFiscal::CmdComando_Click()
{
    const QRadioButton *elegida = nullptr;
    for (const QRadioButton *o : OptEstado) {
        if (o->isChecked()) {
            elegida = o;
            break;
        }
    }
    if (!elegida)
        return;
    const QString letra = letraDeOpcion(elegida);
    {
        ModGlobal::Trampa t(QStringLiteral("CmdComando_Click"));
        t.paso([&] { Rt_PrnFiscal::ConsultaEstadoFiscal(letra); });
    }
    CargarCampos();
}

void PRNFiscal::Command2_Click(int Index)
{
    const QString tipo = Index == 0 ? QStringLiteral("X") : QStringLiteral("Z");
    bool hecho = false;
    bool llego = false;
    {
        ModGlobal::Trampa t(QStringLiteral("Command2_Click"));
        llego = t.paso([&] {
            hecho = Rt_PrnFiscal::CierreJornadaFiscal(tipo, Index == 0 ? QStringLiteral("P") : QString());
        });
    }
    // A printer that could not be reached was told by the error handler.
    if (llego)
        Dialogos::MsgBox(Rt_PrnFiscal::ResultadoCierreJornada(tipo, hecho),
                         hecho ? vbInformation : vbExclamation, QStringLiteral("Cierre ") + tipo);
    CargarCampos();
}

namespace {
// The clearing turns the control's switch off; the window leaves it as it found it.
void limpiaAbierto()
{
    const bool activo = Rt_PrnFiscal::control().Activo();
    Rt_PrnFiscal::CancelaComprobanteAbierto();
    Rt_PrnFiscal::control().Activo(activo);
}
} // namespace

void PRNFiscal::CmdCancela_Click()
{
    limpiaAbierto();
}

void PRNFiscal::CmdCancelaTickets_Click()
{
    limpiaAbierto();
}

void PRNFiscal::CmdSalir_Click()
{
    done(0);
}

namespace Rt_PrnFiscal {

void MuestraUtilidadesFiscal()
{
    PRNFiscal f;
    f.Form_Load();
    Dialogos::MostrarModal(&f);
}

} // namespace Rt_PrnFiscal
