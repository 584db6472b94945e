// The renumbering window as the program's first window, on the demo company of the engine of the
// run: its load logs in (the access row written), fields typed and left as the operator does,
// «&Renumerar» refused for an origin that is not stored, and «Salir», which writes the exit time and ends the
// program.
#include "recorrido/programa_prueba.h"
#include "recorrido/revision_pantalla.h"
#include "renumbering/formulario/frmrenumera.h"
#include "startup/arranque_acceso.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoRenumeracion : public ProgramaEnDemo {
protected:
    // The program's end as the window makes it, without leaving the test's event loop: the closing
    // routine runs, and the end is counted.
    void SetUp() override
    {
        ProgramaEnDemo::SetUp();
        m_fin = Renumeracion::fijarFinDelPrograma([this] {
            ModGlobal::FinalizarAplicacion();
            ++fines;
        });
    }
    void TearDown() override
    {
        Renumeracion::fijarFinDelPrograma(std::move(m_fin));
        ProgramaEnDemo::TearDown();
    }
    FrmRenumera &abrir()
    {
        const Inicio::Preparacion p =
            Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), base->cadena() + clavesConexion);
        if (!p.error.isEmpty() || p.cancelado)
            throw std::runtime_error("no se preparó la base: " + p.error.toStdString());
        ventana = Inicio::abrirVentana(Inicio::Ventana::Renumeracion, p.linea);
        auto *w = dynamic_cast<FrmRenumera *>(ventana.get());
        if (!w)
            throw std::runtime_error("la primera ventana no es la renumeración");
        esperar(50);
        return *w;
    }
    // A field clicked, typed over (emptied for an empty text) and left with Enter.
    void escribir(FrmRenumera &f, const char *dataField, const QString &texto)
    {
        QLineEdit *c = f.caja(QString::fromLatin1(dataField));
        ASSERT_NE(c, nullptr) << dataField;
        QTest::mouseClick(c, Qt::LeftButton);
        c->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(c, Qt::Key_Backspace);
        teclear(c, texto);
        QTest::keyClick(c, Qt::Key_Return);
        esperar(10);
    }

    int fines = 0;

private:
    Renumeracion::FinDelPrograma m_fin;
};

TEST_F(RecorridoRenumeracion, PrimeraVentanaCamposYSalir)
{
    FrmRenumera &f = abrir();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), u"Renumeración de Comprobantes");
    EXPECT_FALSE(f.ChkElectronica->isVisible());
    EXPECT_FALSE(f.ChkFinalizada->isVisible());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONTROL_ACCESO WHERE EGRESO IS NULL")).CLng(), 1);

    escribir(f, "TC", QStringLiteral("NC"));
    escribir(f, "SUC", QStringLiteral("7"));
    escribir(f, "NRO", QStringLiteral("12"));
    EXPECT_EQ(f.caja(QStringLiteral("SUC"))->text(), u"0007");
    EXPECT_EQ(f.caja(QStringLiteral("NRO"))->text(), u"00000012");
    // Entering the destination type copies the origin's.
    QTest::mouseClick(f.caja(QStringLiteral("TC_D")), Qt::LeftButton);
    esperar(10);
    EXPECT_EQ(f.caja(QStringLiteral("TC_D"))->text(), u"NC");

    // No stored credit note 0007-00000012: the move refuses it, and that is the end of the run: no
    // «PROCESO FINALIZADO» (nothing was generated), the progress line gone.
    escribir(f, "LETRA_D", QStringLiteral("A"));
    escribir(f, "SUC_D", QStringLiteral("8"));
    escribir(f, "NRO_D", QStringLiteral("12"));
    f.caja(QStringLiteral("LETRA"))->setText(QStringLiteral("A"));
    operador.espera(QStringLiteral("sin origen"),
                    mensajeCon(QStringLiteral("El Comprobante de Origen no Existe")), pulsar(Qt::Key_Return));
    operador.ejecuta([&] { QTest::mouseClick(f.Command1, Qt::LeftButton); });
    esperar(20);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_EQ(f.LblMensaje->text(), u".");

    QTest::mouseClick(f.Command2, Qt::LeftButton);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONTROL_ACCESO WHERE EGRESO IS NULL")).CLng(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONTROL_ACCESO")).CLng(), 1);
    EXPECT_EQ(fines, 1);
    EXPECT_EQ(terminaciones, 0);
}

// The window as the operator sees it on each screen, its boxes full: the whole eight digits of a
// number, the four of a point of sale, every caption.
TEST_F(RecorridoRenumeracion, SeVeEnteraEnCadaPantalla)
{
    FrmRenumera &f = abrir();
    for (const auto &[campo, texto] :
         {std::pair{"TC", "NC"}, std::pair{"SUC", "7"}, std::pair{"NRO", "12345678"}, std::pair{"LETRA", "A"},
          std::pair{"TC_D", "NC"}, std::pair{"SUC_D", "8"}, std::pair{"NRO_D", "87654321"},
          std::pair{"LETRA_D", "A"}})
        escribir(f, campo, QString::fromLatin1(texto));
    ASSERT_EQ(f.caja(QStringLiteral("NRO"))->text(), u"12345678");
    for (const QSize pantalla : PantallasRevisadas) {
        mostrarEnPantalla(&f, pantalla);
        const QString donde =
            QStringLiteral("renumeración %1x%2").arg(pantalla.width()).arg(pantalla.height());
        EXPECT_EQ(revisarPantalla(&f, donde).join(u'\n').toStdString(), "");
    }
}

// Values no move can take, typed as the operator types them and left with Enter: «&Renumerar» shows
// the field's message and that is the end of it. No progress line, no closing message, the fields as
// typed, and the demo's delivery note RM 0001-00000001-X where it was.
TEST_F(RecorridoRenumeracion, ValoresQueNoSePuedenTomarTerminanLaCorrida)
{
    FrmRenumera &f = abrir();
    escribir(f, "TC", QStringLiteral("RM"));
    escribir(f, "SUC", QStringLiteral("1"));
    escribir(f, "NRO", QStringLiteral("1"));
    escribir(f, "LETRA", QStringLiteral("X"));
    const char *letra = "La Letra Destino debe ser A, B, C, E, R, X o M. NO PUEDE CONTINUAR!!!";
    const struct {
        const char *suc, *nro, *letra, *desde, *hasta, *mensaje;
    } casos[] = {
        {"1", "77", "Z", "", "", letra},
        {"1", "77", "Q", "", "", letra},
        {"1", "77", "'", "", "", letra},
        {"1", "123456789", "X", "", "", "El Número Destino debe ser un número de 1 a 99999999"},
        {"1", "-77", "X", "", "", "El Número Destino debe ser un número de 1 a 99999999"},
        {"1", "00000000", "X", "", "", "El Número Destino debe ser un número de 1 a 99999999"},
        {"-6", "77", "X", "", "", "El Punto de Venta Destino debe ser un número de 1 a 9999"},
        {"1", "77", "X", "31/13/2024", "", "La Fecha Ingresada no es válida!!!"},
        // A range: its last destination has nine digits.
        {"1", "99999999", "X", "", "", "El Número Destino debe ser un número de 1 a 99999999"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.suc) + '|' + c.nro + '|' + c.letra + '|' + c.desde);
        escribir(f, "SUC_D", QString::fromLatin1(c.suc));
        escribir(f, "NRO_D", QString::fromLatin1(c.nro));
        escribir(f, "LETRA_D", QString::fromLatin1(c.letra));
        escribir(f, "FH_DESDE", QString::fromLatin1(c.desde));
        escribir(f, "FH_HASTA", QString::fromLatin1(c.hasta));
        const bool rango = QByteArray(c.nro) == "99999999";
        escribir(f, "NROHASTA", rango ? QStringLiteral("2") : QString());
        const QString nroDestino = f.caja(QStringLiteral("NRO_D"))->text();
        operador.espera(QStringLiteral("rechazo"), mensajeCon(QString::fromUtf8(c.mensaje)),
                        pulsar(Qt::Key_Return));
        operador.ejecuta([&] { QTest::mouseClick(f.Command1, Qt::LeftButton); });
        esperar(20);
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        // «PROCESO FINALIZADO» would be a window nobody expects.
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
        EXPECT_EQ(f.LblMensaje->text(), u".");
        EXPECT_EQ(f.caja(QStringLiteral("NRO"))->text(), u"00000001");
        EXPECT_EQ(f.caja(QStringLiteral("NRO_D"))->text(), nroDestino);
        EXPECT_TRUE(f.Command1->isEnabled());
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = "
                                   "'000100000001X'"))
                  .CLng(),
              1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM'")).CLng(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES")).CLng(), 0);
}

// A destination the move itself refuses (a stored document's key): its message, and that is the end
// of the run, as for the values above: no «PROCESO FINALIZADO», no progress line left on screen.
TEST_F(RecorridoRenumeracion, UnDestinoQueYaExisteTerminaSinProcesoFinalizado)
{
    FrmRenumera &f = abrir();
    for (const auto &[campo, texto] :
         {std::pair{"TC", "RM"}, std::pair{"SUC", "1"}, std::pair{"NRO", "1"}, std::pair{"LETRA", "X"},
          std::pair{"SUC_D", "1"}, std::pair{"NRO_D", "1"}, std::pair{"LETRA_D", "X"}})
        escribir(f, campo, QString::fromLatin1(texto));
    operador.espera(QStringLiteral("ya existe"), mensajeCon(QStringLiteral("YA EXISTE")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] { QTest::mouseClick(f.Command1, Qt::LeftButton); });
    esperar(20);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_EQ(f.LblMensaje->text(), u".");
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM'")).CLng(), 1);
}

// The close box ends the program as «Salir» does.
TEST_F(RecorridoRenumeracion, CerrarLaVentanaEscribeLaSalida)
{
    FrmRenumera &f = abrir();
    f.close();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONTROL_ACCESO WHERE EGRESO IS NULL")).CLng(), 0);
    EXPECT_EQ(fines, 1);
}

} // namespace
