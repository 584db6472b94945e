// The print of a stored reception, quote or work order from the reception form, on both engines:
// the print work table filled for that document, then the report of its type and letter shown on
// the type's own destination, with the document's rows.
#include "reception/recepcion_prueba.h"

#include "output/reports/componente_reporte.h"
#include "output/reports/maquetado_reporte.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

// A drawing side that keeps the texts of each preview.
class SalidaVistas : public Reportes::SalidaReporte {
public:
    // One entry per preview, in the order shown, so the test can check both how many reports
    // reached the screen and what each one said.
    QList<QStringList> vistas;
    // Printing is only counted and nothing reaches a printer; a report sent to the wrong
    // destination shows as a count above zero and a preview short.
    int impresas = 0;
    void VistaPrevia(const Reportes::DocumentoReporte &d) override { vistas << d.textos(); }
    void Imprimir(const Reportes::DocumentoReporte &, const QString &) override { ++impresas; }
    bool EscribePdf(const Reportes::DocumentoReporte &, const QString &) override { return false; }
    Reportes::MedidorReporte Medidor() const override { return Reportes::medidorFijoReporte(); }
};

// Swaps the global report output for the recording one and points the report folder at a temporary
// directory during each test. documento() stores what ImprimirCpte will look up, and
// filasDeTrabajo() inspects the work table afterwards.
class ImpresionRecepcion : public prueba::ConRecepcion {
protected:
    void SetUp() override
    {
        ConRecepcion::SetUp();
        ASSERT_TRUE(informes.isValid());
        ToziJix2::FijarCarpetaInformes(informes.path());
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        ajuste("NOMBRE", "Taller Norte");
        ajuste("CONDIVAEMPRESA", "1");
        sql(QStringLiteral(
            "INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('   1', 'Responsable Inscripto')"));
        salida = std::make_shared<SalidaVistas>();
        // fijarSalida returns the output it replaces; keeping it lets TearDown put it back for
        // later tests.
        m_salidaAnterior = Reportes::fijarSalida(salida);
    }
    void TearDown() override
    {
        // Both global settings are undone here because the members die after TearDown: informes
        // then deletes its folder, and no path to it may stay set.
        Reportes::fijarSalida(m_salidaAnterior);
        ToziJix2::FijarCarpetaInformes(QString());
        ConRecepcion::TearDown();
    }
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        // A failed statement becomes a non-fatal failure carrying the SQL and the error text, so
        // the test goes on instead of ending in an exception.
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    // A stored document with one supplies line, its type and letter shown on screen.
    void documento(const QString &tc, const QString &id, const QString &nombre)
    {
        // The key is cut by position: 000100000042B gives SUCURSAL 0001, NUMERO 00000042 and LETRA
        // B, so an id needs all 13 characters.
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                "NOMBRE, IMPORTE) VALUES (?, ?, 0, ?, ?, ?, ?, ?)"),
            {Valor(tc), Valor(id), Valor(id.left(4)), Valor(id.mid(4, 8)), Valor(id.mid(12, 1)),
             Valor(nombre), Valor(Moneda(1234))});
        sql(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                           "DESCRIPCION, IdUnidad, Cantidad, Importe, Importe_S_IVA, Total, AlicIVA) "
                           "VALUES (?, ?, 0, 'A1', 'Bomba de agua', 'UN', 1, 100, 100, 100, 21)"),
            {Valor(tc), Valor(id)});
        const QString archivo =
            QDir(informes.path()).filePath(tc + u'-' + id.mid(12, 1) + QStringLiteral(".RPT"));
        // Documents of the same type and letter share one report file and one print setting. The
        // second PR document with letter B stops here, which avoids a duplicate row and a
        // QFile::copy that would fail because it does not overwrite.
        if (QFile::exists(archivo))
            return;
        sql(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, CantCopias, "
                           "CantLineas, DestinoDefault) VALUES (?, ?, NULL, 'HP|LPT1', '1', 0, 'Pantalla')"),
            {Valor(tc), Valor(id.mid(12, 1))});
        ASSERT_TRUE(QFile::copy(QStringLiteral(KD_FORMULARIO_COMPROBANTE), archivo));
    }
    int filasDeTrabajo(const QString &tc, const QString &id)
    {
        // COUNT(*) yields one row even when nothing matches, so the first field can be read
        // without testing for an empty result.
        auto r = db->gCnn().Execute(
            QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(tc), Valor(id)});
        return int(r->Fields(0).Value().CLng());
    }

    QTemporaryDir informes;
    std::shared_ptr<SalidaVistas> salida;
    std::shared_ptr<Reportes::SalidaReporte> m_salidaAnterior;
};

TEST_F(ImpresionRecepcion, ElComprobanteGuardadoSeMuestraEnSuDestino)
{
    // The two documents differ in number and name only; the second must appear neither in the work
    // table nor in the preview.
    documento(QStringLiteral("PR"), QStringLiteral("000100000042B"), QStringLiteral("Juan Perez"));
    documento(QStringLiteral("PR"), QStringLiteral("000100000043B"), QStringLiteral("Ana Diaz"));
    auto f = formulario();
    {
        DialogosDePrueba dialogos;
        f->ImprimirCpte(QStringLiteral("PR"), QStringLiteral("0001"), QStringLiteral("00000042"),
                        QStringLiteral("B"));
        EXPECT_TRUE(dialogos->vistos().empty());
    }
    EXPECT_GT(filasDeTrabajo(QStringLiteral("PR"), QStringLiteral("000100000042B")), 0);
    EXPECT_EQ(filasDeTrabajo(QStringLiteral("PR"), QStringLiteral("000100000043B")), 0);
    // This check is fatal because the next line indexes the first preview.
    ASSERT_EQ(salida->vistas.size(), 1);
    const QString texto = salida->vistas[0].join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("Juan Perez"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Ana Diaz")));
    EXPECT_EQ(salida->impresas, 0);
}

} // namespace
