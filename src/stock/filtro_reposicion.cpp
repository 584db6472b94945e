// The replenishment family choice: its list of family groups and the ways out.
#include "stock/filtro_reposicion.h"

#include "db/db_dll.h"
#include "platform/estado_global.h"
#include "platform/teclas_vb.h"
#include "util/formato.h"

#include <QCoreApplication>

namespace {

// Reduces the caller's query to one line per code prefix, lets the operator's steps settle on a
// line or on everything, and leaves the display to an installed function pointer. CargarFamilias
// comes first, since the steps work on the list and selection it leaves. Each way out sets OK
// before raising Oculto, and MostrarFiltroReposicion reads Oculto afterwards to tell an answer
// from a bare close.
KD_GLOBAL(Stock::MostrarReposicion, g_mostrarReposicion, nullptr);
constexpr const char *GanchoMostrarReposicion = "Stock::mostrarFiltroReposicion";
KD_GANCHO(GanchoMostrarReposicion, [] { return g_mostrarReposicion != nullptr; });

// The length of a family group's code.
constexpr int LargoGrupoFamilia = 6;

} // namespace

namespace Stock {

void FiltroReposicion::CargarFamilias()
{
    // The codes listed so far, ending with an empty entry: an empty code is never listed.
    QStringList mostradas{QString()};
    lstFamilias.clear();
    ListIndex = -1;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString consulta = sql;
    db.AbrirRecordsetConParametros(consulta, rs, valores);
    if (!rs.Eof()) {
        for (; !rs.Eof(); rs.MoveNext()) {
            const Valor familia = rs.Fields(QStringLiteral("IdFamilia")).Value();
            if (!familia.esNull()) {
                const QString texto = familia.textoNoNulo();
                const QString codigo =
                    texto.size() >= LargoGrupoFamilia ? texto.left(LargoGrupoFamilia) : texto;
                // A negative result means the code is not listed yet, so a group gets one line and
                // one description lookup however many rows share it: 01010203 and 01010277 both
                // cut to 010102 and list once.
                if (ModGlobal::BuscaEnArreglo(mostradas, codigo, 0) < 0) {
                    const QString descripcion =
                        db.DatosTabla(QStringLiteral("v_ta_familias"), codigo, QStringLiteral("Descripcion"),
                                      QStringLiteral("IDFAMILIA"), Valor(8))
                            .textoNoNulo();
                    lstFamilias << codigo + QStringLiteral(" - ") + descripcion;
                    mostradas.last() = codigo;
                    mostradas << QString();
                }
            }
            if (QCoreApplication::instance())
                QCoreApplication::processEvents();
        }
    }
    db.CierraRecordset(rs);
    if (!lstFamilias.isEmpty() && sIndex + 1 < lstFamilias.size())
        ListIndex = sIndex + 1;
}

void FiltroReposicion::CmdAceptar_Click()
{
    if (chkReponerTodas) {
        ReponerTodas = true;
        OK = true;
        Oculto = true;
        return;
    }
    // Without a selected line Oculto is not raised, so accepting does not end the dialog.
    if (ListIndex < 0 || ListIndex >= lstFamilias.size()) {
        ReponerTodas = false;
        OK = false;
        return;
    }
    ReponerTodas = false;
    const QString &linea = lstFamilias.at(ListIndex);
    FamiliaSeleccionada = linea.left(linea.indexOf(QStringLiteral(" - ")));
    sIndex = std::int16_t(ListIndex);
    OK = true;
    Oculto = true;
}

void FiltroReposicion::CmdCancelar_Click()
{
    // FamiliaSeleccionada, ReponerTodas and sIndex keep their earlier values, so OK must be read
    // first.
    OK = false;
    Oculto = true;
}

void FiltroReposicion::lstFamilias_DblClick(int Linea)
{
    if (Linea >= 0 && Linea < lstFamilias.size())
        ListIndex = Linea;
    CmdAceptar_Click();
}

void FiltroReposicion::lstFamilias_KeyPress(int KeyAscii)
{
    if (KeyAscii == TeclasVB::TeclaEnter)
        CmdAceptar_Click();
}

MostrarReposicion fijarMostrarFiltroReposicion(MostrarReposicion mostrar)
{
    return std::exchange(g_mostrarReposicion, mostrar);
}

void MostrarFiltroReposicion(FiltroReposicion &r)
{
    // The object is reused: a true left from the last showing would hide a close without an
    // answer.
    r.Oculto = false;
    if (!g_mostrarReposicion) {
        EstadoGlobal::faltaGancho(GanchoMostrarReposicion);
        r.Cerrar();
        return;
    }
    g_mostrarReposicion(r);
    // A window closed by its box without a way out counts as Cancel.
    if (!r.Oculto)
        r.Cerrar();
}

} // namespace Stock
