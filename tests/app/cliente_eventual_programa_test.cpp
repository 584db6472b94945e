// The quick customer entry as the program connects it to the sales form's command "Buscar Cliente
// por CUIT en AFIP": the window's fields, the header's data into the dialog, the register fill run
// before it shows (here it ends early: no certificate), and the fields written back after Occasional.
#include "app/ganchos_programa.h"
#include "customers/frmclieventual_ventana.h"
#include "platform/ui/botones_vb.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ClienteEventualDelPrograma : public prueba::ConAjustes {
protected:
    static QString &encabezado(FrmMvVadoza &f, const char *campo)
    {
        return Vadoza::marco(f)
            .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QLatin1String(campo)))]
            .Text;
    }
};

TEST_F(ClienteEventualDelPrograma, LaVentanaMuestraSusCampos)
{
    QWidget padre;
    padre.resize(800, 600);
    padre.show();
    FrmCliEventual f(&padre);
    f.setCampo(QStringLiteral("CONTACTO"), QStringLiteral("Ana"));
    f.show();
    QCoreApplication::processEvents();
    EXPECT_GT(f.width(), 300);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Cliente | Cliente Eventual"));
    EXPECT_EQ(f.txtfields[EstadoCliEventual::iContacto]->text(), QStringLiteral("Ana"));
    EXPECT_EQ(f.txtfields[EstadoCliEventual::iIva]->text(), QStringLiteral("1"));
    EXPECT_TRUE(f.CmdAceptar->isVisible());
    EXPECT_FALSE(f.CmdSoloAceptar->isVisible());
    // Typed text reaches the field; Esc unloads it: Cancel, and the next touch loads a fresh one.
    QTest::keyClicks(f.txtfields[EstadoCliEventual::iCalle], QStringLiteral("Mitre 1"));
    EXPECT_EQ(f.campo(QStringLiteral("CALLE")), QStringLiteral("Mitre 1"));
    f.reject();
    EXPECT_FALSE(f.estado.Aceptar);
    EXPECT_TRUE(f.campo(QStringLiteral("CALLE")).isEmpty());
    EXPECT_EQ(f.campo(QStringLiteral("IVA")), QStringLiteral("1"));
}

TEST_F(ClienteEventualDelPrograma, ElComandoDeVentasLlenaLaCargaYTomaSusDatos)
{
    instalarGanchosDelPrograma();
    fila(QStringLiteral("CUENTACONSUMIDORFINAL"), QStringLiteral("'C005'"));
    DialogosDePrueba dialogos;
    DialogosGuionados &guion = dialogos.guion();
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    prueba::abiertoPorOtraVentana(f);
    Vadoza::marco(f).Load(prueba::entornoDeFormulario([](const QString &) { return QString(); }, {"FC"}));
    encabezado(f, "Nombre") = QStringLiteral("Ana Pérez");
    encabezado(f, "DOMICILIO") = QStringLiteral("Mitre 1");
    encabezado(f, "DOCUMENTONUMERO") = QStringLiteral("30-71234567-1");
    guion.responder(vbOK); // the register cannot be consulted without a certificate: told once
    guion.responder(vbOK); // the header's VAT check afterwards: this company has no condition of its own
    QString contacto, numero;
    guion.alMostrar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmCliEventual *>(w);
        if (!d)
            return 0;
        contacto = d->txtfields[EstadoCliEventual::iContacto]->text();
        numero = d->txtfields[EstadoCliEventual::iNumeroDocumento]->text();
        d->txtfields[EstadoCliEventual::iContacto]->setText(QStringLiteral("LA O'HIGGINS S.A."));
        d->txtfields[EstadoCliEventual::iCalle]->setText(QStringLiteral("URQUIZA 1234"));
        d->CmdEventual->click();
        return 1;
    });
    Vadoza::encabezado(f).MnuClienteAfip_Click();
    EXPECT_EQ(contacto, QStringLiteral("Ana Pérez"));
    EXPECT_EQ(numero, QStringLiteral("30-71234567-1")); // the fill ended early: as typed
    EXPECT_EQ(encabezado(f, "Nombre"), QStringLiteral("LA O'HIGGINS S.A."));
    EXPECT_EQ(encabezado(f, "DOMICILIO"), QStringLiteral("URQUIZA 1234"));
    EXPECT_EQ(encabezado(f, "DOCUMENTONUMERO"), QStringLiteral("30-71234567-1"));
    bool vistaAtencion = false;
    for (const DialogoVisto &v : guion.vistos())
        vistaAtencion =
            vistaAtencion || (v.titulo == u"Atencion" && v.texto.contains(QLatin1String("Certificado.crt")));
    EXPECT_TRUE(vistaAtencion);
}

} // namespace
