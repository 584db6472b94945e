#pragma once
// Where the report layer's pages go in a road test:
// - ImpresoraPdf: the printer as PDF files of a folder of the test, one file per job, while the
//   object lives (the printer the program had comes back at its end);
// - VistasPrevias: a drawing side that keeps the texts of each preview (install it with
//   Reportes::fijarSalida); it prints and writes nothing.
//
//   ImpresoraPdf impresora;
//   ...                                   // something prints
//   PdfPrueba::texto(impresora.trabajos.first());

#include "output/reports/componente_reporte.h"
#include "output/reports/salida_reporte_ui.h"
#include "platform/ado/ado.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

namespace recorrido {

class ImpresoraPdf {
public:
    ImpresoraPdf()
    {
        m_anterior = Reportes::fijarFabricaImpresora([this](const QString &) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            trabajos << QDir(m_carpeta.path()).filePath(QStringLiteral("trabajo%1.pdf").arg(trabajos.size()));
            p->setOutputFileName(trabajos.last());
            return p;
        });
    }
    ~ImpresoraPdf() { Reportes::fijarFabricaImpresora(std::move(m_anterior)); }
    ImpresoraPdf(const ImpresoraPdf &) = delete;
    ImpresoraPdf &operator=(const ImpresoraPdf &) = delete;

    bool valida() const { return m_carpeta.isValid(); }
    QStringList trabajos; // the PDF of each job, in order

private:
    QTemporaryDir m_carpeta;
    Reportes::FabricaImpresora m_anterior;
};

class VistasPrevias : public Reportes::SalidaReporte {
public:
    QList<QStringList> vistas; // the texts of each preview, in order
    QStringList titulos;       // the title of each preview's window, in order
    void VistaPrevia(const Reportes::DocumentoReporte &d) override
    {
        vistas << d.textos();
        titulos << d.titulo;
    }
    void Imprimir(const Reportes::DocumentoReporte &, const QString &) override {}
    bool EscribePdf(const Reportes::DocumentoReporte &, const QString &) override { return false; }
    Reportes::MedidorReporte Medidor() const override { return Reportes::medidorFijoReporte(); }
};

#ifdef KD_FORMULARIO_COMPROBANTE
// A road fixture whose invoices A print at once on the test's printer (ImpresoraPdf), with the
// invoice form the program ships as the company's "FC.RPT":
//   class MiRecorrido : public ConFacturaAImpresa<VentasEnDemo> { ... };
template <class Base> class ConFacturaAImpresa : public Base {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        Base::llenarBase(cn);
        cn.Execute(
            QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, CantCopias, "
                           "CantLineas, DestinoDefault) VALUES ('FC', 'A', NULL, 'Mostrador|LPT1', 1, 0, "
                           "'Impresora')"));
    }
    void SetUp() override
    {
        Base::SetUp();
        ASSERT_TRUE(informes.isValid() && impresora.valida());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KD_FORMULARIO_COMPROBANTE),
                                QDir(informes.path()).filePath(QStringLiteral("FC.RPT"))));
    }

    QTemporaryDir informes;
    ImpresoraPdf impresora;
};
#endif

} // namespace recorrido
