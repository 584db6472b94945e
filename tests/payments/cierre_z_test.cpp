// The cash close report on the engine of this run: the station's rows of the print work table for a
// blind-close user and for one who is not, the cash box day and the day rows they close, the Z that
// is recorded once, and the report printed with the templates the program ships (PDF read back).
#include "payments/genera_cierre_caja.h"

#include "db/modglobal_sesion.h"
#include "document/servicios/impresora_comprobante.h"
#include "output/reports/componente_reporte.h"
#include "output/reports/salida_reporte_ui.h"
#include "platform/tozijix2.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/fecha_servidor_prueba.h"
#include "support/hijo_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>

namespace {

const QDate DiaZ(2024, 3, 15);

QString textoPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext falló>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

Moneda mz(double v)
{
    return Moneda::desdeDouble(v);
}

class CierreZ : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(*base, QDateTime(DiaZ, QTime(21, 0)));
        ModGlobal::gUsuarioLogeado = QStringLiteral("CAJERA");
        ModGlobal::gCaja = QStringLiteral("1");
        clave = ModGlobal::ClaveEstacionImpresion().trimmed();
        ASSERT_TRUE(informes.isValid() && salida.isValid());
        ToziJix2::FijarCarpetaInformes(informes.path());
        for (const auto &[origen, destino] :
             {std::pair{"cierre_z.json", "CZ80MM.rpt"}, std::pair{"cierre_x.json", "CX80MM.rpt"}})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_INFORMES) + u'/' + QString::fromLatin1(origen),
                                    QDir(informes.path()).filePath(QString::fromLatin1(destino))));
        Reportes::fijarSalida(std::make_shared<Reportes::SalidaReporteQt>());
        fabrica = Reportes::fijarFabricaImpresora([this](const QString &) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            trabajos << QDir(salida.path()).filePath(QStringLiteral("cierre%1.pdf").arg(trabajos.size()));
            p->setOutputFileName(trabajos.last());
            return p;
        });
        sql(QStringLiteral(
            "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'NOMBRE', 'L''Amour SA')"));
        sql(QStringLiteral(
            "INSERT INTO V_TA_Cajas (IdCajas, Descripcion) VALUES ('   1', 'Caja del salón')"));
        sql(QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago) VALUES ('1.1.01', 'CAJA', 'EF'), "
            "('1.1.05', 'CHEQUES O''HIGGINS', 'CH'), ('1.1.04', 'TARJETA VISA', 'TJ')"));
        sql(QStringLiteral("INSERT INTO V_MV_COMANDACAB (FECHA) VALUES (?)"), {Valor(DiaZ)});
    }
    void TearDown() override
    {
        Reportes::fijarFabricaImpresora(std::move(fabrica));
        ToziJix2::FijarCarpetaInformes(QString());
        servidor.reset();
        ConAjustes::TearDown();
    }
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    void usuario(bool ciego)
    {
        sql(QStringLiteral(
                "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, cierreciego) VALUES ('CAJERA', 'GESTION', ?)"),
            {Valor(ciego)});
    }
    void linea(const char *tc, const char *cuenta, double importe, bool libro = false, double iva = 0)
    {
        sql(QStringLiteral(
                "INSERT INTO MV_ASIENTOS (TC, CUENTA, IMPORTE, [DEBE-HABER], IdCajas, Secuencia, Fecha, "
                "LIVA_TIPO, LIVA_TOTAL, LIVA_IMPIVA, LIVA_IMPIVA2, LIVA_IMPIVA3, LIVA_IMPIVA4) VALUES "
                "(?, ?, ?, 'D', '   1', 1, ?, ?, ?, ?, 0, 0, NULL)"), // the fourth rate unused, as saved
            {Valor(QString::fromLatin1(tc)), Valor(QString::fromLatin1(cuenta)), Valor(mz(importe)),
             Valor(DiaZ), libro ? Valor(QStringLiteral("Vadoza")) : Valor::Null(),
             libro ? Valor(mz(importe)) : Valor::Null(), libro ? Valor(mz(iva)) : Valor::Null()});
    }
    QList<QHash<QString, Valor>> filasDe(const char *tipo)
    {
        return prueba::filasDe(
            db->gCnn(),
            QStringLiteral("SELECT * FROM AUX_MV_CPTE WHERE USUARIO = ? AND TIPO = ? ORDER BY ID"),
            {Valor(clave), Valor(QString::fromLatin1(tipo))});
    }
    static QString col(const QHash<QString, Valor> &f, const char *c)
    {
        return f.value(QString::fromLatin1(c).toUpper()).textoNoNulo();
    }
    CierreCaja::Resultado cerrar(bool z)
    {
        QString caja = QStringLiteral("otra");
        return CierreCaja::GeneraCierreCaja(z, caja, DiaZ, false);
    }
    Valor delDia(const char *columna)
    {
        const auto f = prueba::filasDe(db->gCnn(), QStringLiteral("SELECT * FROM V_MV_CIERRECAJA"));
        return f.isEmpty() ? Valor::Null() : f[0].value(QString::fromLatin1(columna).toUpper());
    }

    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
    QString clave;
    QTemporaryDir informes, salida;
    QStringList trabajos;
    Reportes::FabricaImpresora fabrica;
};

TEST_F(CierreZ, UsuarioNoCiegoListaLosMediosDePagoYNoCierraNada)
{
    usuario(false);
    sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                       "'MedioDePagoContado', 'EF')"));
    sql(QStringLiteral("UPDATE MA_CUENTAS SET CodigoOpcional = 'EF' WHERE CODIGO = '1.1.01'"));
    linea("FC", "C001", 1210, true, 210);
    linea("CB", "1.1.01", 500);
    linea("CB", "1.1.01", 643.45);
    linea("FC", "1.1.05", 80);
    const CierreCaja::Resultado r = cerrar(false);
    ASSERT_TRUE(r.hecho);
    EXPECT_TRUE(r.impreso);
    EXPECT_EQ(r.numero, 1);
    const auto mp = filasDe("MP");
    ASSERT_EQ(mp.size(), 2);
    EXPECT_EQ(col(mp[0], "COLUMNA2"), QStringLiteral("CAJA"));
    EXPECT_EQ(Moneda::desdeTexto(col(mp[0], "COLUMNA3")), mz(1143.45));
    EXPECT_EQ(col(mp[0], "COLUMNA5"), QStringLiteral("2"));
    EXPECT_EQ(col(mp[1], "COLUMNA2"), QStringLiteral("CHEQUES O'HIGGINS"));
    EXPECT_EQ(col(mp[0], "IDCOMPROBANTE"), QStringLiteral("CZ"));
    EXPECT_TRUE(filasDe("XN").isEmpty());
    EXPECT_EQ(filasDe("XO").size(), 6);
    const auto vt = filasDe("VT");
    ASSERT_EQ(vt.size(), 4);
    EXPECT_EQ(col(vt[0], "COLUMNA2"), QStringLiteral("VENTAS"));
    EXPECT_EQ(col(vt[1], "COLUMNA2"), QStringLiteral("NOTAS DE CREDITO"));
    EXPECT_EQ(Moneda::desdeTexto(col(vt[0], "COLUMNA3")), mz(1210));
    EXPECT_EQ(Moneda::desdeTexto(col(vt[0], "COLUMNA4")), mz(210)); // its VAT, with a rate unused
    EXPECT_EQ(col(vt[0], "COLUMNA5"), QStringLiteral("1"));
    // Nothing closed: the cash box day keeps its opening only, the day row stays open.
    EXPECT_TRUE(delDia("FECHACIERRE").esNull());
    EXPECT_TRUE(prueba::filasDe(db->gCnn(), QStringLiteral("SELECT * FROM V_MV_COMANDACAB WHERE CERRADA = 1"))
                    .isEmpty());
    ASSERT_EQ(trabajos.size(), 1);
    const QString texto = textoPdf(trabajos[0]);
    // Every amount as amounts print, every line with its title; the day not closed yet shows what its
    // closing would record (the cash collected in the cash account, the balance it leaves).
    for (const char *parte :
         {"CIERRE X", "CIERRE NRO: 1", "L'Amour SA", "Caja del salón", "15/03/2024", "CHEQUES O'HIGGINS",
          "1.143,45", "80,00", "VENTAS", "1.210,00", "210,00", "NOTAS DE CREDITO", "PROFORMAS",
          "EFECTIVO INFORMADO", "EFECTIVO INICIAL", "0,00", "-1.143,45"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("VADOZA"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("114345"))) << texto.toStdString();
    EXPECT_EQ(Moneda::desdeTexto(col(filasDe("XO")[2], "COLUMNA6")), mz(1143.45));
}

TEST_F(CierreZ, UsuarioCiegoRegistraElCierreYCierraElDia)
{
    usuario(true);
    linea("CB", "1.1.01", 500);
    sql(QStringLiteral(
        "INSERT INTO V_MV_CierreCaja00 (idcierre, id, CuentaMoneda, Denominacion, Cantidad, Valor) "
        "VALUES (1, 2, ' 1.1.01 ', '100', 3, 300), (1, 1, ' 1.1.01 ', '1000', 1, 1000)"));
    ASSERT_TRUE(cerrar(false).hecho);
    EXPECT_EQ(delDia("FECHACIERRE").CDate(), QDateTime(DiaZ, QTime(21, 0)));
    EXPECT_EQ(delDia("TotalCob").CCur(), mz(500));
    const auto dias = prueba::filasDe(db->gCnn(), QStringLiteral("SELECT * FROM V_MV_COMANDACAB"));
    ASSERT_EQ(dias.size(), 1);
    EXPECT_EQ(dias[0].value(QStringLiteral("CERRADA")).CLng(), 1);
    EXPECT_EQ(dias[0].value(QStringLiteral("USUARIO")).texto(), QStringLiteral("CAJERA"));
    const auto mp = filasDe("MP");
    ASSERT_EQ(mp.size(), 1);
    EXPECT_EQ(col(mp[0], "COLUMNA2"), QStringLiteral("No autorizado"));
    EXPECT_EQ(col(mp[0], "COLUMNA3"), QStringLiteral("0"));
    const auto xn = filasDe("XN");
    ASSERT_EQ(xn.size(), 2);
    EXPECT_EQ(col(xn[0], "SECCION"), QStringLiteral("1.1.01"));
    EXPECT_EQ(col(xn[0], "COLUMNA2"), QStringLiteral("1000"));
    // No sales: four rows with empty amounts and count 0; still printed.
    const auto vt = filasDe("VT");
    ASSERT_EQ(vt.size(), 4);
    for (const auto &f : vt) {
        EXPECT_TRUE(col(f, "COLUMNA3").isEmpty());
        EXPECT_EQ(col(f, "COLUMNA5"), QStringLiteral("0"));
    }
    EXPECT_EQ(trabajos.size(), 1);
}

TEST_F(CierreZ, OtraCorridaReemplazaLasFilasDelPuestoYDejaLasDeOtro)
{
    usuario(false);
    sql(QStringLiteral(
        "INSERT INTO AUX_MV_CPTE (USUARIO, TC, TIPO, COLUMNA2) VALUES ('OTRO|PUESTO', 'CZ', 'MP', 'ajeno')"));
    ASSERT_TRUE(cerrar(false).hecho);
    const int primeras =
        prueba::filasDe(db->gCnn(), QStringLiteral("SELECT ID FROM AUX_MV_CPTE WHERE USUARIO = ?"),
                        {Valor(clave)})
            .size();
    ASSERT_TRUE(cerrar(false).hecho);
    EXPECT_EQ(prueba::filasDe(db->gCnn(), QStringLiteral("SELECT ID FROM AUX_MV_CPTE WHERE USUARIO = ?"),
                              {Valor(clave)})
                  .size(),
              primeras);
    EXPECT_EQ(prueba::filasDe(db->gCnn(),
                              QStringLiteral("SELECT ID FROM AUX_MV_CPTE WHERE USUARIO = 'OTRO|PUESTO'"))
                  .size(),
              1);
}

TEST_F(CierreZ, ElZSeRegistraUnaVezYElDiaNoSeReescribe)
{
    usuario(true);
    linea("CB", "1.1.01", 500);
    ASSERT_TRUE(cerrar(true).hecho);
    EXPECT_EQ(delDia("FechaCierreZ").CDate(), QDateTime(DiaZ, QTime(21, 0)));
    const QDateTime cierre = delDia("FECHACIERRE").CDate();

    // A second Z is refused, told, and prints nothing.
    servidor->fijar(QDateTime(DiaZ, QTime(22, 30)));
    trabajos.clear();
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        const CierreCaja::Resultado r = cerrar(true);
        EXPECT_FALSE(r.hecho);
        EXPECT_EQ(dialogos->ultimo().texto,
                  QStringLiteral("El cierre Z de la caja 1 del 15/03/2024 ya fue realizado"));
    }
    EXPECT_TRUE(trabajos.isEmpty());
    // A later X prints from the stored cash box day, which stays as the Z left it.
    ASSERT_TRUE(cerrar(false).hecho);
    EXPECT_EQ(delDia("FECHACIERRE").CDate(), cierre);
    EXPECT_EQ(trabajos.size(), 1);
}

TEST_F(CierreZ, DosXYUnZSonTresInformesYLaPantallaMuestraEnLugarDeImprimir)
{
    usuario(false);
    linea("CB", "1.1.01", 500);
    ASSERT_TRUE(cerrar(false).hecho);
    ASSERT_TRUE(cerrar(false).hecho);
    ASSERT_TRUE(cerrar(true).hecho);
    ASSERT_EQ(trabajos.size(), 3);
    EXPECT_TRUE(textoPdf(trabajos[2]).contains(QStringLiteral("CIERRE Z")));
    EXPECT_TRUE(textoPdf(trabajos[0]).contains(QStringLiteral("CIERRE X")));
    // On screen: a preview and no printer job.
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *) { return 0; });
    QString caja;
    EXPECT_TRUE(CierreCaja::GeneraCierreCaja(false, caja, DiaZ, true).impreso);
    EXPECT_EQ(trabajos.size(), 3);
    EXPECT_EQ(dialogos->vistos().size(), 1);
}

TEST_F(CierreZ, DosPuestosQuePidenElZALaVezLoHaceUnoSolo)
{
    usuario(false);
    ADODB::Transaccion tx(db->gCnn());
    ASSERT_TRUE(cerrar(true).hecho);
    prueba::HijoConcurrente otro(base->cadena(),
                                 {QStringLiteral("z"), QStringLiteral("1"), DiaZ.toString(Qt::ISODate)},
                                 QStringLiteral("kd_hijo_caja"));
    ASSERT_TRUE(otro.esperarBloqueado());
    tx.commit();
    EXPECT_TRUE(otro.terminar().contains(
        QStringLiteral("z 0 El cierre Z de la caja 1 del 15/03/2024 ya fue realizado")));
    EXPECT_EQ(trabajos.size(), 1);
    EXPECT_EQ(prueba::filasDe(db->gCnn(), QStringLiteral("SELECT IdCierre FROM V_MV_CIERRECAJA")).size(), 1);
}

} // namespace
