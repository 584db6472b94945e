#pragma once
// FrmDisplayFacturacionElectronica: the window where the operator watches a request to the tax
// agency: a band that tells the test or production environment, the progress lines and "&Cerrar",
// hidden until a request fails. Its text and its rules are ModFacturacionElectronica's
// (einvoice/ventana_mensajes.h); this is what shows them. Closing it from its title bar unloads it
// (the next request gets a new window); "&Cerrar" closes it as ModFacturacionElectronica::
// CierraVentanaMensajes says.

#include "einvoice/ventana_mensajes.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class FrmDisplayFacturacionElectronica : public QWidget {
    Q_OBJECT
public:
    explicit FrmDisplayFacturacionElectronica(QWidget *parent = nullptr);

    QLabel *Label3 = nullptr;
    QLabel *LblModo = nullptr;
    QPlainTextEdit *txtDisplay = nullptr;
    QPushButton *cmdCerrar = nullptr;

    // Shows the text (lines ended by CR LF) with its last line in view.
    void mostrarTexto(const QString &texto);

signals:
    // Closed from the title bar.
    void descargada();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void Form_Load();
    QString m_mostrado;
};

// The window as the roads drive it: owns one FrmDisplayFacturacionElectronica, which it deletes
// (later, so a click of its own button may end it) when it is dropped.
class VentanaMensajesQt final : public ModFacturacionElectronica::VentanaMensajesFE {
public:
    VentanaMensajesQt();
    ~VentanaMensajesQt() override;

    void Show() override;
    void Hide() override;
    bool Visible() const override;
    void MostrarCerrar() override;
    bool CerrarVisible() const override;

    FrmDisplayFacturacionElectronica *formulario() const { return m_form; }

protected:
    void textoCambiado(const QString &texto) override;

private:
    // Raised and active, the keyboard on "&Cerrar".
    void alFrente();

    QPointer<FrmDisplayFacturacionElectronica> m_form;
};

// Makes the e-invoice roads use this window; part of EinvoiceUi::instalar.
void instalarFrmDisplayFacturacionElectronica();
