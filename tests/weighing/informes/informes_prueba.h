#pragma once
// The romaneo reports' tests: the slaughter floor of the romaneo tests, the report templates the
// program ships in a report folder of their own, the workstation key "PC|O'NEIL" and the previews
// captured as PDF read back as text. Readers of the work tables' rows by line and page.

#include "output/reports/salida_reporte_ui.h"
#include "platform/tozijix2.h"
#include "startup/arranque.h"
#include "support/pdf_prueba.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace prueba {

// Every preview and print as the text of its PDF.
class CapturaInformes : public Reportes::SalidaReporteQt {
public:
    explicit CapturaInformes(QString carpeta) : m_carpeta(std::move(carpeta)) {}
    void Imprimir(const Reportes::DocumentoReporte &d, const QString &) override { guardar(d); }
    void VistaPrevia(const Reportes::DocumentoReporte &d) override { guardar(d); }
    QStringList textos, archivos;

private:
    void guardar(const Reportes::DocumentoReporte &d)
    {
        const QString ruta = QDir(m_carpeta).filePath(QStringLiteral("i%1.pdf").arg(textos.size()));
        ASSERT_TRUE(EscribePdf(d, ruta));
        textos << PdfPrueba::texto(ruta);
        archivos << d.archivo;
    }
    QString m_carpeta;
};

class ConInformesRomaneo : public ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        ModGlobal::gSeccionIni = QStringLiteral("PC|O'NEIL");
        const QDir origen(QStringLiteral(KD_INFORMES_APP));
        for (const auto &[plantilla, nombre] :
             {std::pair{"romaneo_playa.json", "RP_ROMANEO_PLAYA.RPT"},
              std::pair{"romaneo_playa_otros.json", "RP_ROMANEO_PLAYA_O.RPT"},
              std::pair{"romaneo_interno.json", "RP_ROMANEO_INTERNO.RPT"},
              std::pair{"romaneo_interno_tropa.json", "RP_ROMANEO_INTERNO_TPF.RPT"}})
            QFile::copy(origen.filePath(QString::fromLatin1(plantilla)),
                        QDir(informes.path()).filePath(QString::fromLatin1(nombre)));
        ToziJix2::FijarCarpetaInformes(informes.path());
        captura = std::make_shared<CapturaInformes>(salida.path());
        anterior = Reportes::fijarSalida(captura);
    }
    void TearDown() override
    {
        Reportes::fijarSalida(anterior);
        ToziJix2::FijarCarpetaInformes({});
        QLocale::setDefault(QLocale::c());
        ConRomaneo::TearDown();
    }

    // The work rows of a table under the key, by page and line.
    QList<QHash<QString, Valor>> lineas(const char *tabla = "V_MV_TROPA_AUX")
    {
        return filasDe(db->gCnn(),
                       QStringLiteral("SELECT * FROM %1 WHERE USUARIO = ? ORDER BY PAGINA, SECUENCIA, ID")
                           .arg(QString::fromLatin1(tabla)),
                       {Valor(ModGlobal::gSeccionIni)});
    }
    QList<QHash<QString, Valor>> totales()
    {
        return filasDe(db->gCnn(),
                       QStringLiteral("SELECT * FROM V_MV_TROPA_AUXTOT WHERE USUARIO = ? ORDER BY ID"),
                       {Valor(ModGlobal::gSeccionIni)});
    }
    // A column as its number ("112.5"); "" for NULL.
    static QString n(const QHash<QString, Valor> &f, const char *columna)
    {
        const Valor v = f.value(QString::fromLatin1(columna).toUpper());
        return v.esNull() ? QString() : v.CCur().textoInvariante();
    }
    static QString t(const QHash<QString, Valor> &f, const char *columna)
    {
        return f.value(QString::fromLatin1(columna).toUpper()).textoNoNulo();
    }

    QTemporaryDir informes, salida;
    std::shared_ptr<CapturaInformes> captura;
    std::shared_ptr<Reportes::SalidaReporte> anterior;
};

} // namespace prueba
