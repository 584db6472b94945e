/*
 * Keeps a date range in step between a list of periods, two date boxes and the pair Fh_Desde and
 * Fh_Hasta. A period choice flows from the list through FhOcxReglas into the pair and then into
 * the boxes. Typed dates flow the other way, when a box loses the focus or Enter is accepted, so
 * until then the boxes can hold text that the pair lacks. An event filter on the boxes drives the
 * typing side.
 */
#include "controls/fhocx.h"

#include "controls/busqueda_fechas.h"
#include "platform/reloj.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/controles.h"

#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace {
using Controles::TwipsPorPixel;
} // namespace

FhOcx::FhOcx(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FhOcx"));
    setProperty("Tag", QStringLiteral("FECHA"));
    const QFont calibri(QStringLiteral("Calibri"), 8);
    PicFondo = new QWidget(this);
    PicFondo->setObjectName(QStringLiteral("PicFondo"));
    PicFondo->setGeometry(Controles::RectTwips(0, 0, 11535, 4095));
    PicFondo->setAutoFillBackground(true);
    CmbComboFH = new QComboBox(this);
    CmbComboFH->setObjectName(QStringLiteral("CmbComboFH"));
    CmbComboFH->setFont(calibri);
    CmbComboFH->setGeometry(Controles::RectTwips(0, 0, 1935, 345));
    const char *const campos[2] = {"FECHA_DESDE", "FECHA_HASTA"};
    const int izquierdas[2] = {1920, 3240};
    for (int i = 0; i < 2; ++i) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("txtFechas%1").arg(i));
        t->setMaxLength(10);
        t->setFont(calibri);
        t->setGeometry(Controles::RectTwips(izquierdas[i], 0, 1095, 330));
        t->setProperty("Tag", QStringLiteral("FECHA"));
        t->setProperty("DataField", QLatin1String(campos[i]));
        t->setProperty("Index", i);
        t->installEventFilter(this);
        txtFechas[size_t(i)] = t;
    }
    Label2 = new QLabel(QStringLiteral("Hasta"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(calibri);
    Label2->installEventFilter(this);
    setFixedSize(4695 / TwipsPorPixel, 345 / TwipsPorPixel);
    colocarHasta();

    // The items go in before the connection is made, because filling an empty list selects its
    // first item and would already run CmbComboFH_Click.
    CmbComboFH->addItems(FhOcxReglas::Periodos());
    connect(CmbComboFH, &QComboBox::currentIndexChanged, this, [this] { CmbComboFH_Click(); });
    setComboText(QStringLiteral("Fecha"));
    CmbComboFH_Click();
    // The control starts without bounds: the dates the period may have written are wiped and the
    // empty texts copied into the pair, while PeriodoSeleccionado keeps the period.
    txtFechas[0]->clear();
    txtFechas[1]->clear();
    Fh_Desde = txtFechas[0]->text();
    Fh_Hasta = txtFechas[1]->text();
}

void FhOcx::setComboText(const QString &texto)
{
    // MatchFixedString ignores case; a name that is not in the list changes nothing.
    const int i = CmbComboFH->findText(texto.trimmed(), Qt::MatchFixedString);
    if (i < 0)
        return;
    // Setting the index the list already has emits no signal, so the computation is called by
    // hand; asking for the same period again thus replaces dates typed since.
    if (i == CmbComboFH->currentIndex())
        CmbComboFH_Click();
    else
        CmbComboFH->setCurrentIndex(i);
}

void FhOcx::MostrarFechas()
{
    txtFechas[0]->setText(Fh_Desde);
    txtFechas[1]->setText(Fh_Hasta);
}

QString FhOcx::fDiaSem(const QVariant &fecha)
{
    if (fecha.metaType().id() == QMetaType::QDate)
        return FhOcxReglas::fDiaSem(Valor(fecha.toDate()));
    return FhOcxReglas::fDiaSem(Valor::desdeQVariant(fecha));
}

int FhOcx::fUltimoDiaDelMes(const QString &mes, const QString &Anio)
{
    return FhOcxReglas::fUltimoDiaDelMes(mes, Anio);
}

void FhOcx::CmbComboFH_Click()
{
    const QString periodo = CmbComboFH->currentText().trimmed();
    // A text for which Periodo gives no range leaves the pair as it was, and MostrarFechas then
    // puts the boxes back to it, dropping typed text not yet taken.
    if (const auto r = FhOcxReglas::Periodo(periodo, Reloj::hoy())) {
        Fh_Desde = r->desde;
        Fh_Hasta = r->hasta;
    }
    MostrarFechas();
    PeriodoSeleccionado = periodo;
}

void FhOcx::CargarPeriodo(const QString &periodo, const QString &fechaD, const QString &fechaH)
{
    // The period goes first because it rewrites both boxes; a date that LeerFecha rejects leaves
    // in its box what was there.
    if (!periodo.isEmpty())
        setComboText(periodo);
    if (Calendario::LeerFecha(fechaD))
        txtFechas[0]->setText(fechaD);
    if (Calendario::LeerFecha(fechaH))
        txtFechas[1]->setText(fechaH);
}

void FhOcx::DefineColorFondo(unsigned int &color)
{
    // rgb() carries an opaque alpha byte, which the mask removes from the value handed back:
    // 0xFFF0F0F0 becomes 0xF0F0F0.
    if (color == 0)
        color = QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFFu;
    QPalette p = PicFondo->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(color));
    PicFondo->setPalette(p);
}

void FhOcx::txtFechas_LostFocus(int)
{
    Fh_Desde = txtFechas[0]->text();
    Fh_Hasta = txtFechas[1]->text();
}

bool FhOcx::EnterEnFecha(int indice)
{
    const QString mensaje =
        FhOcxReglas::ValidaEnter(indice, txtFechas[size_t(indice)]->text(), txtFechas[0]->text());
    if (!mensaje.isEmpty()) {
        Dialogos::MsgBox(mensaje, vbCritical, QStringLiteral("Aviso al Operador"));
        txtFechas[size_t(indice)]->setFocus();
        return false;
    }
    ToziJix2::PasaFoco(txtFechas[size_t(indice)], 13);
    // Copied here too, so that the pair holds the accepted text even if the focus stays in the box
    // and no FocusOut follows.
    Fh_Desde = txtFechas[0]->text();
    Fh_Hasta = txtFechas[1]->text();
    return true;
}

void FhOcx::colocarHasta()
{
    // The caption as large as its font needs, centred on the row; the end box starts after it and
    // stays whole inside the control, the caption moving left towards the start box when its font
    // leaves no room.
    Label2->adjustSize();
    QLineEdit *fin = txtFechas[1];
    // With a caption 30 pixels wide the end box starts at 203 + 30 + 4 = 237; in a control of 313
    // pixels, a box of 73 can go no further than 240. The inner max keeps the upper limit of clamp
    // from falling below the lower one, 216.
    const int izquierda = 3045 / TwipsPorPixel;
    const int xFin = std::clamp(izquierda + Label2->width() + 4, 3240 / TwipsPorPixel,
                                std::max(3240 / TwipsPorPixel, width() - fin->width()));
    fin->move(xFin, 0);
    const int xCaption =
        std::max(txtFechas[0]->geometry().right() + 3, std::min(izquierda, xFin - 4 - Label2->width()));
    Label2->move(xCaption, qMax(0, (height() - Label2->height()) / 2));
}

bool FhOcx::eventFilter(QObject *objeto, QEvent *evento)
{
    // A skin or font given to the form after the control was built.
    if (objeto == Label2 && evento->type() == QEvent::FontChange)
        colocarHasta();
    for (int i = 0; i < 2; ++i) {
        QLineEdit *caja = txtFechas[size_t(i)];
        if (objeto != caja)
            continue;
        switch (evento->type()) {
        case QEvent::FocusIn:
            caja->setSelection(0, int(caja->text().size()));
            break;
        case QEvent::FocusOut:
            txtFechas_LostFocus(i);
            break;
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(evento);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                EnterEnFecha(i);
                return true;
            }
            const QString t = k->text();
            // Backspace reaches the filter as 8 and a single character from 32 up as its code;
            // everything else becomes -1, which leaves the key to the box.
            int tecla = k->key() == Qt::Key_Backspace
                            ? 8
                            : (t.size() == 1 && t[0].unicode() >= 32 ? t[0].unicode() : -1);
            if (tecla < 0)
                break;
            const int antes = tecla;
            ToziJix2::FiltraTecla(caja, tecla);
            if (tecla == 0)
                return true;
            // The filter replaced the character: the new one is inserted over any selection, and
            // the original key is consumed so that it is not typed as well.
            if (tecla != antes) {
                caja->insert(QString(QChar(tecla)));
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
