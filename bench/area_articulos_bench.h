#pragma once
// The line area's host of the benchmarks that enter article lines: the field validation reads the
// article's row by its code and writes its description, as the sales form's does; the document type,
// its caption and letter are the benchmark's.
#include "db/db_dll.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"

#include <utility>

class AreaArticulosBench : public AnfitrionAreaLineas {
public:
    AreaArticulosBench(QString tc, QString titulo, QString letra)
        : m_tc(std::move(tc)), m_titulo(std::move(titulo)), m_letra(std::move(letra))
    {
    }
    void CampoValida(EditorCelda &editor) override
    {
        if (editor.DataField().compare(u"IdArticulo", Qt::CaseInsensitive) != 0)
            return;
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ?");
        gDB_Dll().AbrirRecordsetConParametros(
            sql, rs, {Valor(ToziJix2::CodigoFormateado(editor.text(), ToziJix2::AnchoCodigoArticulo))});
        if (rs.State() != ADODB::adStateOpen || rs.Eof()) {
            area->mHayError = true;
            return;
        }
        GrillaFlex &g = area->MSFlexGrid2;
        g.setTextMatrix(g.Row(), ColArticulo::Descripcion,
                        rs.Fields(QStringLiteral("DESCRIPCION")).Value().textoNoNulo());
        rs.Close();
    }
    void RefrescaTotal() override {}
    QString FNTC() override { return m_tc; }
    QString TextoCmbTC() override { return m_titulo; }
    QString Letra() override { return m_letra; }
    bool CodigoBarra() override { return false; }
    AreaLineas *area = nullptr;

private:
    QString m_tc, m_titulo, m_letra;
};
