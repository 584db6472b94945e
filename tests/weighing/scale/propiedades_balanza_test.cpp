// The scale settings dialog's rules on a settings file and the settings table, on both engines: what
// it shows of each key, what OK writes for an operator and for an administrator, the family and
// tolerance checks and the lookup.
#include "weighing/scale/propiedades_balanza.h"

#include "db/db_dll.h"
#include "lookup/formularios_consulta.h"
#include "platform/ini.h"
#include "startup/ajustes_prueba.h"
#include "weighing/scale/ajustes_balanza.h"

#include <gtest/gtest.h>

namespace {

using Balanza::PropiedadesBalanza;

// Test double for the family lookup list. Instead of showing a window it notes the SQL it was
// given and returns the choice set when it was built, so a test can check the query and also feed
// back an untidy code, such as one with blanks around it.
class ListaFamilias : public FormularioConsultaLista {
public:
    explicit ListaFamilias(QStringList &sentencias, QString eleccion)
        : m_sentencias(sentencias), m_eleccion(std::move(eleccion))
    {
    }
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        // The caller fills `sql` before it shows the list, so this is the moment to copy it.
        m_sentencias << sql;
        ValorDevuelto = Valor(m_eleccion);
    }

private:
    // Belongs to the test, so the statements can still be read once the lookup has dropped the
    // list.
    QStringList &m_sentencias;
    QString m_eleccion;
};

// Tests PropiedadesBalanza without a window: `estado` plays the controls, Cargar fills it, and
// Aceptar writes it back to the settings file and the settings table. ConAjustes supplies the
// folder and the database.
class PropiedadesBalanzaTest : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('VQ', 'Vaquillona')"));
        // Opening as an administrator raises no message; the test for operators lowers this before
        // it opens.
        db->gEsAdmin = true;
    }
    // The file the rules use when no other is named, as abrir() does.
    QString archivo() const { return programa.filePath(Balanza::ArchivoVadoza); }
    void clave(const QString &k, const QString &v)
    {
        Ini::escribir(archivo(), Balanza::SeccionPropiedades, k, v);
    }
    QString guardada(const QString &k)
    {
        return Ini::leer(archivo(), Balanza::SeccionPropiedades, k, QStringLiteral("<falta>"));
    }
    // The dialog opened on the file, as an administrator unless told.
    PropiedadesBalanza abrir()
    {
        PropiedadesBalanza p;
        p.Cargar();
        return p;
    }
};

TEST_F(PropiedadesBalanzaTest, LosAjustesDelPuertoSeMuestranPorPosicionYOkLosEscribeEnMayuscula)
{
    struct Caso {
        const char *settings;
        // Positions in the lists, not values: 1200, 9600 and 19200 are speeds 3, 6 and 8; e, o, n
        // and m are parities 0 to 3; 7 and 8 data bits are 3 and 4; 1, 1.5 and 2 stop bits are 0,
        // 1 and 2.
        int velocidad, paridad, datos, parada; // entries selected (-1 none)
        const char *guardado;                  // "Settings" after OK without changes
    };
    // The parts are shown in order, and the first one without an entry stops the rest, except the
    // parity, which is skipped. If any part is left unselected, OK keeps the stored text as it
    // was: "9600,n,9,1" does not even get its capital N, while "9600,n,8,1" becomes "9600,N,8,1".
    const Caso casos[] = {
        {"1200,e,7,1.5", 3, 0, 3, 1, "1200,E,7,1.5"},
        {"9600,n,8,1", 6, 2, 4, 0, "9600,N,8,1"},
        {"9600,o,8,2", 6, 1, 4, 2, "9600,O,8,2"},
        {"19200,m,8,1", 8, 3, 4, 0, "19200,M,8,1"},
        // A parity letter that is none of the five selects none; the rest is shown.
        {"9600,x,8,1", 6, -1, 4, 0, "9600,x,8,1"},
        // Too short to cut, or a speed that is no entry: nothing from there on.
        {"96", -1, -1, -1, -1, "96"},
        {"9601,n,8,1", -1, -1, -1, -1, "9601,n,8,1"},
        {"9600,n,9,1", 6, 2, -1, -1, "9600,n,9,1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.settings);
        clave(QStringLiteral("Settings"), QString::fromLatin1(c.settings));
        clave(QStringLiteral("CommPort"), QStringLiteral("3"));
        PropiedadesBalanza p = abrir();
        EXPECT_EQ(p.estado.cboSpeed, c.velocidad);
        EXPECT_EQ(p.estado.cboParity, c.paridad);
        EXPECT_EQ(p.estado.cboDataBits, c.datos);
        EXPECT_EQ(p.estado.cboStopBits, c.parada);
        // The port comes after the stop bits: shown only when they were.
        EXPECT_EQ(p.estado.cboPort, c.parada >= 0 ? 2 : -1);
        EXPECT_TRUE(p.Aceptar().cerrar);
        EXPECT_EQ(guardada(QStringLiteral("Settings")), QString::fromLatin1(c.guardado));
        // Holds for the rows where no port was shown too: an empty selection must not wipe the
        // stored port.
        EXPECT_EQ(guardada(QStringLiteral("CommPort")), QStringLiteral("3"));
    }
}

TEST_F(PropiedadesBalanzaTest, PuertoFlujoModeloYOpcionesDeUso)
{
    PropiedadesBalanza p = abrir(); // no file at all
    EXPECT_EQ(p.estado.cboPort, 0); // COM1
    EXPECT_EQ(p.estado.cboSpeed, 6);
    EXPECT_EQ(p.estado.optFlow, 0);
    EXPECT_EQ(p.estado.optEcho, 0);
    EXPECT_EQ(p.estado.OptTipoBalanza, 0);
    EXPECT_EQ(p.estado.TxtSegundos, QStringLiteral("1"));

    clave(QStringLiteral("CommPort"), QStringLiteral("16"));
    // Twelve seconds is not accepted and shows as 1, and OK then stores that 1.
    clave(QStringLiteral("USABALANZASEGUNDOS"), QStringLiteral("12"));
    clave(QStringLiteral("PESOCANASTO"), QStringLiteral("250"));
    clave(QStringLiteral("USABALANZA"), QStringLiteral("si"));
    clave(QStringLiteral("Echo"), QStringLiteral("TRUE"));
    p = abrir();
    EXPECT_EQ(p.estado.cboPort, 15);
    EXPECT_EQ(p.estado.TxtSegundos, QStringLiteral("1"));
    EXPECT_EQ(p.estado.TxtCanasto, QStringLiteral("250"));
    EXPECT_TRUE(p.estado.ChkBalanza);
    EXPECT_EQ(p.estado.optEcho, 1);
    EXPECT_TRUE(p.estado.iTempEcho);

    // The operator picks Xon/Xoff and KRETZ (their clicks), clears the echo.
    p.estado.iFlow = 1;
    p.estado.iModelo = 1;
    p.estado.iTempEcho = false;
    p.estado.ChkImprimir = false;
    p.Aceptar();
    EXPECT_EQ(guardada(QStringLiteral("Handshaking")), QStringLiteral("1")); // read back without its blank
    // The raw file is read because Ini::leer drops the blank that has to be there.
    QFile f(archivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Handshaking= 1"));
    EXPECT_EQ(guardada(QStringLiteral("MODELO")), QStringLiteral("1"));
    EXPECT_EQ(guardada(QStringLiteral("Echo")), QStringLiteral("False"));
    EXPECT_EQ(guardada(QStringLiteral("CommPort")), QStringLiteral("16"));
    // Read as "si" and written as "SI": the answers are understood in either case but stored in
    // capitals.
    EXPECT_EQ(guardada(QStringLiteral("USABALANZA")), QStringLiteral("SI"));
    EXPECT_EQ(guardada(QStringLiteral("IMPRIMEETIQUETA")), QStringLiteral("NO"));
    EXPECT_EQ(guardada(QStringLiteral("USABALANZASEGUNDOS")), QStringLiteral("1"));
    p = abrir();
    EXPECT_EQ(p.estado.optFlow, 1);
    EXPECT_EQ(p.estado.OptTipoBalanza, 1);
    EXPECT_EQ(p.estado.optEcho, 0);

    // A port beyond the list selects none and stops the showing there; OK keeps the stored port.
    clave(QStringLiteral("CommPort"), QStringLiteral("20"));
    p = abrir();
    EXPECT_EQ(p.estado.cboPort, -1);
    EXPECT_EQ(p.estado.optFlow, -1);
    EXPECT_EQ(p.estado.OptTipoBalanza, -1);
    EXPECT_EQ(p.estado.TxtCanasto, QStringLiteral("250")); // shown all the same
    p.Aceptar();
    EXPECT_EQ(guardada(QStringLiteral("CommPort")), QStringLiteral("20"));
}

// An operator gets a message on opening and another on OK. The dialog still closes and stores the
// port and the use of the scale, but the basket weight, the basket question and the tolerances
// keep their old values.
TEST_F(PropiedadesBalanzaTest, QuienNoEsAdministradorGrabaElPuertoPeroNoPesosNiTolerancias)
{
    db->gEsAdmin = false;
    clave(QStringLiteral("PESOCANASTO"), QStringLiteral("100"));
    DialogosDePrueba dialogos;
    // Queued before opening, because loading already shows the first message.
    dialogos->responder(vbOK);
    PropiedadesBalanza p = abrir();
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Estos cambios solo puede ser realizado por un usuario Administrador"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);

    p.estado.TxtCanasto = QStringLiteral("300");
    p.estado.TxtTol_DifKG = QStringLiteral("5");
    p.estado.ChkBalanza = true;
    p.estado.ChkPideCanasto = true;
    dialogos->responder(vbOK);
    EXPECT_TRUE(p.Aceptar().cerrar);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Las configuraciones de Peso y limites se graba solo como administrador "));
    EXPECT_EQ(dialogos->ultimo().icono, 0);
    EXPECT_EQ(dialogos->ultimo().botones, vbOKOnly);
    EXPECT_EQ(guardada(QStringLiteral("USABALANZA")), QStringLiteral("SI"));
    EXPECT_EQ(guardada(QStringLiteral("Settings")), QStringLiteral("9600,N,8,1"));
    EXPECT_EQ(guardada(QStringLiteral("PESOCANASTO")), QStringLiteral("100"));
    EXPECT_EQ(guardada(QStringLiteral("PIDECANASTO")), QStringLiteral("<falta>"));
    // A settings key that was never stored reads as one blank, not as an empty text.
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("TxtTol_DifKG")), QStringLiteral(" "));

    // The same dialog once the user is an administrator stores them all.
    db->gEsAdmin = true;
    // The values typed as an operator are still in `estado`, and the user's rights are looked up
    // at each OK, so nothing has to be loaded or typed again.
    EXPECT_TRUE(p.Aceptar().cerrar);
    EXPECT_EQ(guardada(QStringLiteral("PESOCANASTO")), QStringLiteral("300"));
    EXPECT_EQ(guardada(QStringLiteral("PIDECANASTO")), QStringLiteral("SI"));
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("TxtTol_DifKG")), QStringLiteral("5"));
}

TEST_F(PropiedadesBalanzaTest, FamiliasYToleranciasPorRanura)
{
    // Slots count from 1 in the table and from 0 in the dialog: slot 2 puts its family in field 1
    // and its tolerance in field 7, six further on. They are stored before opening, since only the
    // load reads them.
    ModGlobal::GrabaDfg(QStringLiteral("DifKG_FAM 2"), Valor(QStringLiteral("VQ")));
    ModGlobal::GrabaDfg(QStringLiteral("DifKG 2"), Valor(QStringLiteral("3")));
    PropiedadesBalanza p = abrir();
    EXPECT_EQ(p.estado.txtfields[1], QStringLiteral("VQ"));
    EXPECT_EQ(p.estado.lblDesc[1], QStringLiteral("Vaquillona"));
    EXPECT_EQ(p.estado.txtfields[7], QStringLiteral("3"));
    EXPECT_EQ(p.estado.txtfields[0], QStringLiteral(" ")); // never set: one blank
    EXPECT_EQ(p.estado.lblDesc[0], QString());

    DialogosDePrueba dialogos;
    struct Caso {
        int campo;
        const char *texto;
        const char *mensaje; // nullptr: accepted
    };
    // Codes with quotes have to reach the query as plain text, giving the same "not found" as ZZ
    // and neither an SQL error nor a match. "vq" is accepted although the table holds VQ. A
    // tolerance may be empty or have a decimal point.
    const Caso casos[] = {
        {0, "ZZ", "Codigo Inexistente!"},
        {0, "A'B", "Codigo Inexistente!"},
        {0, "x' OR '1'='1", "Codigo Inexistente!"},
        {0, "vq", nullptr},
        {6, "abc", "Debe ingresar un valor numérico"},
        {6, "2.5", nullptr},
        {6, "", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        dialogos->limpiar();
        p.estado.txtfields[std::size_t(c.campo)] = QString::fromUtf8(c.texto);
        // An answer is queued only where a message is expected, so none is left over for a later
        // case.
        if (c.mensaje)
            dialogos->responder(vbOK);
        // Despite its name, CampoValida returns true when the field is refused and false when it
        // is accepted.
        EXPECT_EQ(p.CampoValida(c.campo), c.mensaje != nullptr);
        if (c.mensaje) {
            EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador..."));
            EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
        } else {
            EXPECT_TRUE(dialogos->vistos().isEmpty());
        }
    }

    // An administrator's OK checks the slots again: the first refusal keeps the dialog open and
    // nothing is stored.
    p.estado.txtfields[2] = QStringLiteral("ZZ");
    p.estado.txtfields[8] = QStringLiteral("7");
    dialogos->responder(vbOK);
    const PropiedadesBalanza::ResultadoAceptar r = p.Aceptar();
    EXPECT_FALSE(r.cerrar);
    // The index of the refused field, 2 here, tells the window which one to go back to.
    EXPECT_EQ(r.campoRechazado, 2);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Codigo Inexistente!"));
    // Not even the port settings, which an operator may store, have been written: the check of the
    // slots comes before any writing.
    EXPECT_EQ(guardada(QStringLiteral("Settings")), QStringLiteral("<falta>"));
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("DifKG 3")), QStringLiteral(" "));

    p.estado.txtfields[2] = QStringLiteral("VQ");
    p.estado.TxtTol_DifKG = QStringLiteral("10");
    EXPECT_TRUE(p.Aceptar().cerrar);
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("DifKG_FAM 3")), QStringLiteral("VQ"));
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("DifKG 3")), QStringLiteral("7"));
    // Stored as typed: the check accepted the lower case and did not replace it with the table's
    // own VQ.
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("DifKG_FAM 1")), QStringLiteral("vq"));
    // The blank that a missing key shows in its field is not written back, so after this OK the
    // key exists and reads as empty.
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("DifKG_FAM 4")), QString()); // never set: stored empty
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("TxtTol_DifKG")), QStringLiteral("10"));
}

// Consultar on a family field opens the list and takes the choice without its outer blanks, " VQ "
// becoming "VQ", then fills in the description. On a tolerance field it only checks the number.
TEST_F(PropiedadesBalanzaTest, ConsultarLlenaLaFamiliaYEnUnaToleranciaSoloValida)
{
    QStringList sentencias;
    auto anterior = VentanasConsulta::fijarFabricaLista(
        [&] { return std::make_unique<ListaFamilias>(sentencias, QStringLiteral(" VQ ")); });
    PropiedadesBalanza p = abrir();
    EXPECT_TRUE(p.Consultar(3));
    EXPECT_EQ(p.estado.txtfields[3], QStringLiteral("VQ"));
    EXPECT_EQ(p.estado.lblDesc[3], QStringLiteral("Vaquillona"));
    ASSERT_EQ(sentencias.size(), 1);
    EXPECT_TRUE(sentencias[0].contains(QStringLiteral("V_TA_FAMILIAS"), Qt::CaseInsensitive));

    DialogosDePrueba dialogos;
    p.estado.txtfields[9] = QStringLiteral("abc");
    dialogos->responder(vbOK);
    // Here false means the field was refused, the opposite of what CampoValida returns.
    EXPECT_FALSE(p.Consultar(9));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe ingresar un valor numérico"));
    EXPECT_EQ(sentencias.size(), 1); // no lookup on a tolerance
    // The factory refers to the local `sentencias`, so it has to be replaced before this function
    // ends.
    VentanasConsulta::fijarFabricaLista(anterior);
}

// PartirSettings only cuts the text at its commas and leaves each part as written. A part that
// cannot be cut is absent, as the speed of "96" is, and this is what lets the dialog stop showing
// at that point.
TEST(AjustesBalanza, PartirSettings)
{
    const Balanza::PartesSettings p = Balanza::PartirSettings(QStringLiteral("115200,s,8,1.5"));
    EXPECT_EQ(p.velocidad.value_or(QString()), QStringLiteral("115200"));
    EXPECT_EQ(p.paridad.value_or(QString()), QStringLiteral("s"));
    EXPECT_EQ(p.datos.value_or(QString()), QStringLiteral("8"));
    EXPECT_EQ(p.parada.value_or(QString()), QStringLiteral("1.5"));
    EXPECT_FALSE(Balanza::PartirSettings(QStringLiteral("96")).velocidad);
    EXPECT_TRUE(Balanza::EsSi(QStringLiteral(" si ")));
    // The whole word has to match once blanks and case are set aside; beginning with SI is not
    // enough.
    EXPECT_FALSE(Balanza::EsSi(QStringLiteral("SIN")));
}

} // namespace
