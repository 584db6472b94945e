// The settings table readers and writers and the INI object, on the engine of this run.
#include "startup/ajustes_prueba.h"
#include "util/ajustes.h"

#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace ModGlobal;

namespace {

class Configuracion : public prueba::ConAjustes {
protected:
    QList<QHash<QString, Valor>> configuracion()
    {
        return filas(QStringLiteral(
            "SELECT GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio FROM TA_CONFIGURACION ORDER BY ID"));
    }
    void abrirEstadisticas()
    {
        DB_Dll &e = gDB_DllEstadisticas();
        configurar(e);
        e.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        ASSERT_TRUE(e.gOpenFlag);
    }
    // A value with its auxiliary value, a null, an empty text, an apostrophe in the key, a key of
    // another group and a blank theme.
    void filasDeLectura()
    {
        fila(QStringLiteral("PERIODO"), QStringLiteral("'2024'"), QStringLiteral("'aux'"));
        fila(QStringLiteral("NULO"), QStringLiteral("NULL"));
        fila(QStringLiteral("VACIO"), QStringLiteral("''"));
        fila(QStringLiteral("O'HARA"), QStringLiteral("'con apóstrofo'"));
        fila(QStringLiteral("OTRO"), QStringLiteral("'del grupo'"), QStringLiteral("NULL"),
             QStringLiteral("VPS"));
        fila(QStringLiteral("THEME"), QStringLiteral("'  '"));
    }
    DialogosDePrueba dialogos; // the readers and writers show nothing unless told below
};

TEST_F(Configuracion, CfgReadsValuesMissingKeysAndTheThemeRule)
{
    filasDeLectura();

    QString aux = QStringLiteral("antes");
    EXPECT_EQ(Cfg(QStringLiteral("  periodo "), &aux), QStringLiteral("2024"));
    EXPECT_EQ(aux, QStringLiteral("aux"));
    EXPECT_EQ(Cfg(QStringLiteral("FALTA"), &aux), QStringLiteral(" "));
    EXPECT_EQ(aux, QString());
    EXPECT_EQ(Cfg(QStringLiteral("NULO")), QString());
    EXPECT_EQ(Cfg(QStringLiteral("VACIO")), QString());
    EXPECT_EQ(Cfg(QStringLiteral("o'hara")), QStringLiteral("con apóstrofo"));
    // "DATOS" in any case does not filter; another group does.
    EXPECT_EQ(Cfg(QStringLiteral("OTRO"), nullptr, QStringLiteral("datos")), QStringLiteral("del grupo"));
    EXPECT_EQ(Cfg(QStringLiteral("OTRO"), nullptr, QStringLiteral("VPS")), QStringLiteral("del grupo"));
    EXPECT_EQ(Cfg(QStringLiteral("PERIODO"), nullptr, QStringLiteral("VPS")), QStringLiteral(" "));
    EXPECT_EQ(Cfg(QStringLiteral("theme")), QStringLiteral("1"));
    EXPECT_EQ(gTablaConfiguracion, QStringLiteral("TA_CONFIGURACION"));

    // The table of the settings loader, in lower case, reads the same rows.
    gTablaConfiguracion = QStringLiteral("ta_configuracion");
    EXPECT_EQ(Cfg(QStringLiteral("PERIODO")), QStringLiteral("2024"));

    // A closed main connection: empty text, ValorAux untouched, no box.
    db->gOpenFlag = false;
    aux = QStringLiteral("intacto");
    EXPECT_EQ(Cfg(QStringLiteral("PERIODO"), &aux), QString());
    EXPECT_EQ(aux, QStringLiteral("intacto"));
    EXPECT_EQ(Cfg(QStringLiteral("THEME")), QString());
}

// Several settings read together give for each key what Cfg gives for it; a failed read gives
// nothing and shows nothing, and each key is then Cfg's.
TEST_F(Configuracion, CfgVariosGivesWhatCfgGivesForEachKey)
{
    filasDeLectura();
    fila(QStringLiteral("DOBLE"), QStringLiteral("'uno'"));
    fila(QStringLiteral("DOBLE"), QStringLiteral("'uno'"), QStringLiteral("NULL"), QStringLiteral("VPS"));
    const QStringList claves{
        QStringLiteral("  periodo "), QStringLiteral("PERIODO"), QStringLiteral("FALTA"),
        QStringLiteral("NULO"),       QStringLiteral("VACIO"),   QStringLiteral("o'hara"),
        QStringLiteral("OTRO"),       QStringLiteral("theme"),   QStringLiteral("DOBLE")};
    const auto leidos = CfgVarios(claves);
    ASSERT_EQ(leidos.size(), claves.size());
    for (const QString &c : claves) {
        EXPECT_EQ(leidos.value(c), Cfg(c)) << c.toStdString();
        EXPECT_EQ(CfgDe(leidos, c), Cfg(c)) << c.toStdString();
    }
    EXPECT_EQ(leidos.value(QStringLiteral("FALTA")), QStringLiteral(" "));
    EXPECT_EQ(leidos.value(QStringLiteral("theme")), QStringLiteral("1"));
    EXPECT_EQ(CfgDe(leidos, QStringLiteral("VACIO ")), Cfg(QStringLiteral("VACIO "))); // not read: Cfg's

    gTablaConfiguracion = QStringLiteral("NO_EXISTE");
    EXPECT_TRUE(CfgVarios(claves).isEmpty());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    gTablaConfiguracion = QStringLiteral("TA_CONFIGURACION");
    EXPECT_EQ(CfgDe({}, QStringLiteral("PERIODO")), QStringLiteral("2024"));
}

TEST_F(Configuracion, CfgAuxFiltersByValueWhenGiven)
{
    fila(QStringLiteral("CLAVE"), QStringLiteral("'A'"), QStringLiteral("'aux A'"));
    fila(QStringLiteral("CLAVE"), QStringLiteral("'B'"), QStringLiteral("'aux B'"));
    EXPECT_EQ(CfgAux(QStringLiteral(" clave ")), QStringLiteral("aux A"));
    EXPECT_EQ(CfgAux(QStringLiteral("CLAVE"), QStringLiteral("B")), QStringLiteral("aux B"));
    EXPECT_EQ(CfgAux(QStringLiteral("CLAVE"), QStringLiteral("C")), QStringLiteral(" "));
}

TEST_F(Configuracion, GrabaDfgAddsUpdatesKeepsTheAuxiliaryValueAndDeletes)
{
    GrabaDfg(QStringLiteral("  nueva clave "), Valor(QStringLiteral("  valor  ")), QStringLiteral(" aux "));
    auto r = configuracion();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("GRUPO")].texto(), QStringLiteral("DATOS"));
    EXPECT_EQ(r[0][QStringLiteral("CLAVE")].texto(), QStringLiteral("NUEVA CLAVE"));
    EXPECT_EQ(r[0][QStringLiteral("VALOR")].texto(), QStringLiteral("valor"));
    EXPECT_EQ(r[0][QStringLiteral("VALORAUX")].texto(), QStringLiteral("aux"));
    EXPECT_FALSE(r[0][QStringLiteral("POLITICANEGOCIO")].CBool());

    // Found again by the trimmed key in any case; an empty ValorAux keeps the old one; a number
    // is stored in its regional text.
    GrabaDfg(QStringLiteral("Nueva Clave"), Valor(1.5), QString(), true);
    r = configuracion();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("VALOR")].texto(), QStringLiteral("1,5"));
    EXPECT_EQ(r[0][QStringLiteral("VALORAUX")].texto(), QStringLiteral("aux"));
    EXPECT_TRUE(r[0][QStringLiteral("POLITICANEGOCIO")].CBool());

    // Without trimming; a key holding an apostrophe.
    GrabaDfg(QStringLiteral("o'hara"), Valor(QStringLiteral(" x ")), QString(), false,
             QStringLiteral("DATOS"), false);
    EXPECT_EQ(Cfg(QStringLiteral("O'HARA")), QStringLiteral(" x "));

    // Another group: looked up in that group only.
    GrabaDfg(QStringLiteral("NUEVA CLAVE"), Valor(QStringLiteral("vps")), QString(), false,
             QStringLiteral("VPS"));
    EXPECT_EQ(configuracion().size(), 3);
    EXPECT_EQ(Cfg(QStringLiteral("NUEVA CLAVE"), nullptr, QStringLiteral("VPS")), QStringLiteral("vps"));

    GrabaDfg(QStringLiteral("nueva clave"), Valor(), QString(), false, QStringLiteral("VPS"), true, true);
    EXPECT_EQ(Cfg(QStringLiteral("NUEVA CLAVE"), nullptr, QStringLiteral("VPS")), QStringLiteral(" "));
    EXPECT_EQ(Cfg(QStringLiteral("NUEVA CLAVE")), QStringLiteral("1,5"));
}

TEST_F(Configuracion, ReadFailuresGoToTheGeneralHandler)
{
    gTablaConfiguracion = QStringLiteral("NO_EXISTE");
    // The data layer's own box for the statement, then the handler's for the read: Abort and Retry
    // both give empty text.
    for (const int respuesta : {int(vbAbort), int(vbRetry)}) {
        dialogos->responder(vbIgnore);
        dialogos->responder(respuesta);
        EXPECT_EQ(Cfg(QStringLiteral("PERIODO")), QString()) << respuesta;
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("Cfg")))
            << dialogos->ultimo().titulo.toStdString();
    }
    // A writer adds nothing to the data layer's own box, and changes nothing.
    dialogos->responder(vbIgnore);
    GrabaDfg(QStringLiteral("X"), Valor(QStringLiteral("1")));
    EXPECT_EQ(dialogos->vistos().size(), 5);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("AbrirRecordset")));
    gTablaConfiguracion = QStringLiteral("TA_CONFIGURACION");
    EXPECT_TRUE(configuracion().isEmpty());
}

TEST_F(Configuracion, StatisticsTwinsUseTheirOwnConnection)
{
    abrirEstadisticas();
    gTablaConfiguracion = QStringLiteral("NO_EXISTE"); // never looked at by the twins
    GrabaCfgKD(QStringLiteral(" timeout "), Valor(30), QStringLiteral(" a "), false,
               QStringLiteral("BaseDeDatos"), false);
    QString aux;
    EXPECT_EQ(CfgKD(QStringLiteral("TIMEOUT"), &aux), QStringLiteral("30"));
    EXPECT_EQ(aux, QStringLiteral("a")); // always trimmed
    // Looked up by key alone, whatever the group.
    GrabaCfgKD(QStringLiteral("TIMEOUT"), Valor(45), QString(), false, QStringLiteral("OTRO"));
    EXPECT_EQ(CfgKD(QStringLiteral("timeout")), QStringLiteral("45"));
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM TA_CONFIGURACION")).size(), 1);
    EXPECT_EQ(CfgKD(QStringLiteral("FALTA")), QStringLiteral(" "));
}

TEST_F(Configuracion, UtilitiesReadSettingsThroughTheInstalledReader)
{
    const Ajustes::Lector anterior = Ajustes::instalar({});
    InstalaLectorAjustes();
    fila(QStringLiteral("CantidadDecimales"), QStringLiteral("'3'"));
    fila(QStringLiteral("VACIO"), QStringLiteral("''"));
    EXPECT_EQ(
        Ajustes::leer(QStringLiteral("CantidadDecimales"), QStringLiteral("DATOS"), QStringLiteral("2")),
        QStringLiteral("3"));
    EXPECT_EQ(Ajustes::leer(QStringLiteral("VACIO"), QStringLiteral("DATOS"), QStringLiteral("d")),
              QString());
    EXPECT_EQ(Ajustes::leer(QStringLiteral("FALTA"), QStringLiteral("DATOS"), QStringLiteral("d")),
              QStringLiteral("d"));
    db->gOpenFlag = false;
    EXPECT_EQ(
        Ajustes::leer(QStringLiteral("CantidadDecimales"), QStringLiteral("DATOS"), QStringLiteral("2")),
        QStringLiteral("2"));
    Ajustes::instalar(anterior);
}

TEST_F(Configuracion, IniObjectWorksInTheProgramFolder)
{
    // A file of that name in the current folder is never read.
    const QString actual = QDir::currentPath();
    QTemporaryDir otra;
    ASSERT_TRUE(QDir::setCurrent(otra.path()));
    {
        QFile f(otra.filePath(QStringLiteral("HB316lk.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[S]\r\nServer=equivocado\r\n");
    }
    EXPECT_EQ(gDLL_Inis().LeerIni(QStringLiteral("HB316lk.INI"), QStringLiteral("S"),
                                  QStringLiteral("Server"), Valor(QStringLiteral("def"))),
              QStringLiteral("def"));
    gDLL_Inis().GuardarIni(QStringLiteral("HB316lk.INI"), QStringLiteral("S"), QStringLiteral("Server"),
                           QStringLiteral("srv01"));
    EXPECT_TRUE(QFile::exists(programa.filePath(QStringLiteral("HB316lk.INI"))));
    EXPECT_EQ(
        gDLL_Inis().LeerIni(QStringLiteral("hb316lk.ini"), QStringLiteral("s"), QStringLiteral("SERVER")),
        QStringLiteral("srv01"));
    gDLL_Inis().GuardarIni(QStringLiteral("HB316lk.INI"), QStringLiteral("S"), QStringLiteral("Vacio"),
                           QString());
    EXPECT_EQ(gDLL_Inis().LeerIni(QStringLiteral("HB316lk.INI"), QStringLiteral("S"), QStringLiteral("Vacio"),
                                  Valor(7)),
              QStringLiteral("7"));
    ASSERT_TRUE(QDir::setCurrent(actual));
}

} // namespace
