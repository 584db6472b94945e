// FrmMvVadoza: the unload (Form_Unload on closing) and the date picker of the F5 lookup.
#include "sales/formulario/frmmvvadoza_interno.h"

#include "document/totales/clstotales.h"
#include "platform/servicios.h"

#include "platform/ui/dialogos.h"
#include "startup/arranque_acceso.h"
#include "util/configform.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

void FrmMvVadoza::closeEvent(QCloseEvent *ev)
{
    // The close request first (Form_QueryUnload): a refusal keeps the form open.
    if (!m_descargado && Form_QueryUnload()) {
        ev->ignore();
        return;
    }
    if (!m_descargado)
        Form_Unload();
    ev->accept();
}

Ventas::PasosDescarga FrmMvVadoza::pasosDeDescarga()
{
    Ventas::PasosDescarga p = pasosDescarga;
    if (!p.GuardaConfigForm)
        p.GuardaConfigForm = [this] { ModGlobal::GuardaConfigForm(this, QString(), QString(), false); };
    if (!p.Ocultar)
        p.Ocultar = [this] { hide(); };
    if (!p.FinalizarAplicacion)
        p.FinalizarAplicacion = [] { ModGlobal::FinalizarAplicacion(); };
    if (!p.FinDelPrograma)
        p.FinDelPrograma = [] { QCoreApplication::exit(0); };
    if (!p.LiberaTotales)
        // The engine goes with its document; a form shown again finds a fresh one.
        p.LiberaTotales = [this] {
            totales = std::make_shared<clsTotales>();
            totales->Inicializa();
        };
    // The program keeps no global reference to the form (its opener owns it): nothing to clear.
    if (!p.SueltaFormulario)
        p.SueltaFormulario = [] {};
    return p;
}

Ventas::SalidaDescarga FrmMvVadoza::Form_Unload()
{
    m_descargado = true;
    const Ventas::PasosDescarga p = pasosDeDescarga();
    Ventas::ModoDescarga m;
    m.mCpteEnLineaDeComando = estado.mCpteEnLineaComando;
    m.gAutorizacionNP = gAutorizacionNP;
    // An unattended run never ends the program by closing the form.
    m.gModoAutomatico = Ventas::gModoAutomatico || (EsModoSilencioso && EsModoSilencioso());
    m.pLlamadaInterna = estado.pLlamadaInterna;
    const Ventas::SalidaDescarga salida = Ventas::Form_Unload(m, pAceptar, p);
    if ((salida == Ventas::SalidaDescarga::Oculto || salida == Ventas::SalidaDescarga::OcultoAceptado) &&
        AlDescargarse)
        AlDescargarse();
    return salida;
}

std::optional<QString> FrmMvVadoza::SeleccionaFecha(const QString &actual, QWidget *padre)
{
    QDialog d(padre);
    d.setObjectName(QStringLiteral("FrmCalendario"));
    d.setWindowTitle(QStringLiteral("Fecha"));
    auto *calendario = new QCalendarWidget(&d);
    calendario->setObjectName(QStringLiteral("Calendario"));
    const QDate inicial = QDate::fromString(actual.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (inicial.isValid())
        calendario->setSelectedDate(inicial);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(calendario, &QCalendarWidget::activated, &d, &QDialog::accept);
    auto *capa = new QVBoxLayout(&d);
    capa->addWidget(calendario);
    capa->addWidget(botones);
    if (Dialogos::MostrarModal(&d) != QDialog::Accepted)
        return std::nullopt;
    return calendario->selectedDate().toString(QStringLiteral("dd/MM/yyyy"));
}
