#pragma once
// The packing station's printed output for its tests: the label and run sheet templates the program
// ships copied into a report folder of the test's own, and the printer and the preview captured, each
// print a PDF read back as text with where it went.

#include "output/reports/salida_reporte_ui.h"
#include "platform/tozijix2.h"
#include "weighing/empaque/empaque_prueba.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace prueba {

inline QString textoPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext falló>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

class CapturaEmpaque : public Reportes::SalidaReporteQt {
public:
    explicit CapturaEmpaque(QString carpeta) : m_carpeta(std::move(carpeta)) {}
    void Imprimir(const Reportes::DocumentoReporte &d, const QString &) override { guardar(d, "impresora"); }
    void VistaPrevia(const Reportes::DocumentoReporte &d) override
    {
        guardar(d, "pantalla");
        if (alPrevisualizar)
            alPrevisualizar();
    }
    QStringList textos, destinos;
    std::function<void()> alPrevisualizar; // runs while the preview is open

private:
    void guardar(const Reportes::DocumentoReporte &d, const char *destino)
    {
        const QString ruta = QDir(m_carpeta).filePath(QStringLiteral("p%1.pdf").arg(textos.size()));
        ASSERT_TRUE(EscribePdf(d, ruta));
        textos << textoPdf(ruta);
        destinos << QString::fromLatin1(destino);
    }
    QString m_carpeta;
};

// A packing floor whose reports print into `captura`. Ovine cut labels: only "COD" is in the folder.
class ConEmpaqueImpreso : public ConEmpaque {
protected:
    void SetUp() override
    {
        ConEmpaque::SetUp();
        const auto copia = [this](const char *origen, const char *nombre) {
            ASSERT_TRUE(QFile::copy(QString::fromUtf8(origen),
                                    QDir(informes.path()).filePath(QString::fromLatin1(nombre))));
        };
        copia(KD_ETIQUETA_EMPAQUE, "V_MV_ETIQUETA_EMPAQUESEC.RPT");
        copia(KD_ETIQUETA_EMPAQUE, "V_MV_ETIQUETA_EMPAQUESEC_COD.RPT");
        copia(KD_PLANILLA_EMPAQUE, "RP_TROPA_EMPAQUE.RPT");
        copia(KD_PLANILLA_EMPAQUE_S, "RP_TROPA_EMPAQUE_S.RPT");
        ToziJix2::FijarCarpetaInformes(informes.path());
        captura = std::make_shared<CapturaEmpaque>(salida.path());
        anterior = Reportes::fijarSalida(captura);
    }
    void TearDown() override
    {
        Reportes::fijarSalida(anterior);
        ToziJix2::FijarCarpetaInformes({});
        ConEmpaque::TearDown();
    }
    QString archivo(const char *nombre) const
    {
        return QDir(informes.path()).filePath(QString::fromLatin1(nombre));
    }

    QTemporaryDir informes, salida;
    std::shared_ptr<CapturaEmpaque> captura;
    std::shared_ptr<Reportes::SalidaReporte> anterior;
};

} // namespace prueba
