/*
 * Runs a query on a connection of its own and pages the result into a table view. LoadKdDBGrid
 * opens the recordset and gives it to the model, which then owns it and copies one page; the view
 * pulls the rest through canFetchMore and fetchMore. The recordset depends on the grid's
 * connection, so the model is emptied before that connection is replaced or destroyed. An error
 * while loading ends as text above the view; one raised while reading a page just stops the
 * paging.
 */
#include "controls/kddbgrid.h"

#include "platform/trampa.h"
#include "util/controles.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
using Controles::TwipsPorPixel;
}

// ---- Model --------------------------------------------------------------------------------------

void ModeloKdDbGrid::cargar(std::unique_ptr<ADODB::Recordset> rs, int tamanoPagina)
{
    beginResetModel();
    m_rs = std::move(rs);
    // At least one row a page: with 0, leerPagina would return nothing while canFetchMore went on
    // promising more.
    m_pagina = qMax(1, tamanoPagina);
    m_filas.clear();
    m_campos.clear();
    // The names come before the rows because leerPagina reads as many values per row as there are
    // names, and valor relies on that width for its bounds check.
    for (int i = 0; i < m_rs->FieldCount(); ++i)
        m_campos << m_rs->Fields(i).Name();
    m_filas = leerPagina();
    endResetModel();
}

void ModeloKdDbGrid::vaciar()
{
    beginResetModel();
    m_rs.reset();
    m_filas.clear();
    m_campos.clear();
    endResetModel();
}

Valor ModeloKdDbGrid::valor(int fila, int columna) const
{
    if (fila < 0 || size_t(fila) >= m_filas.size() || columna < 0 || columna >= m_campos.size())
        return {};
    return m_filas[size_t(fila)][size_t(columna)];
}

int ModeloKdDbGrid::columna(const QString &nombre) const
{
    // Case is ignored, and of two fields with the same name the first wins.
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].compare(nombre.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ModeloKdDbGrid::rowCount(const QModelIndex &padre) const
{
    // Counts the rows copied so far, not those of the query; a cell has no children, hence 0 under
    // a valid index.
    return padre.isValid() ? 0 : int(m_filas.size());
}

int ModeloKdDbGrid::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(m_campos.size());
}

QVariant ModeloKdDbGrid::data(const QModelIndex &indice, int rol) const
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid) || rol != Qt::DisplayRole)
        return {};
    return valor(indice.row(), indice.column()).textoNoNulo();
}

QVariant ModeloKdDbGrid::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (orientacion == Qt::Horizontal)
        return m_campos.value(seccion);
    return seccion + 1;
}

bool ModeloKdDbGrid::canFetchMore(const QModelIndex &padre) const
{
    // The state is tested before Eof, which ADO refuses on a closed recordset.
    return !padre.isValid() && m_rs && m_rs->State() == ADODB::adStateOpen && !m_rs->Eof();
}

std::vector<std::vector<Valor>> ModeloKdDbGrid::leerPagina()
{
    std::vector<std::vector<Valor>> pagina;
    if (!canFetchMore({}))
        return pagina;
    try {
        while (int(pagina.size()) < m_pagina && !m_rs->Eof()) {
            std::vector<Valor> fila;
            fila.reserve(size_t(m_campos.size()));
            for (int i = 0; i < m_campos.size(); ++i)
                fila.push_back(m_rs->Fields(i).Value());
            // The row is stored before the cursor moves, so a failing MoveNext keeps it, while a
            // failure in one of its values drops the row being built.
            pagina.push_back(std::move(fila));
            m_rs->MoveNext();
        }
    } catch (const ErrorVB &) {
        m_rs.reset(); // what was read stays; nothing more is asked for
    }
    return pagina;
}

void ModeloKdDbGrid::fetchMore(const QModelIndex &padre)
{
    if (!canFetchMore(padre))
        return;
    std::vector<std::vector<Valor>> pagina = leerPagina();
    if (pagina.empty())
        return;
    // The page is read first because the view must be told the exact range, last row included:
    // 2000 rows held and 350 read announce 2000 to 2349.
    beginInsertRows({}, int(m_filas.size()), int(m_filas.size() + pagina.size()) - 1);
    for (auto &f : pagina)
        m_filas.push_back(std::move(f));
    endInsertRows();
}

// ---- Grid ---------------------------------------------------------------------------------------

KdDbGridUDB::KdDbGridUDB(QWidget *padre) : QWidget(padre)
{
    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    m_aviso = new QLabel(this);
    m_aviso->setObjectName(QStringLiteral("Aviso"));
    m_aviso->setWordWrap(true);
    m_aviso->hide();
    m_vista = new QTableView(this);
    m_modelo = new ModeloKdDbGrid(this);
    m_vista->setModel(m_modelo);
    m_vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_vista->verticalHeader()->setDefaultSectionSize(m_vista->fontMetrics().height() + 6);
    capa->addWidget(m_aviso);
    capa->addWidget(m_vista);
}

KdDbGridUDB::~KdDbGridUDB()
{
    // The model is a child object, deleted by the QWidget base after the member m_cn is gone;
    // without this call its recordset would outlive the connection.
    m_modelo->vaciar(); // the recordset goes before its connection
}

// A size set in twips reads back as set while the widget keeps the pixels it gave.
float KdDbGridUDB::Width() const
{
    return qRound(m_anchoTwips / TwipsPorPixel) == width() ? m_anchoTwips : float(width()) * TwipsPorPixel;
}

float KdDbGridUDB::Height() const
{
    return qRound(m_altoTwips / TwipsPorPixel) == height() ? m_altoTwips : float(height()) * TwipsPorPixel;
}

void KdDbGridUDB::setWidth(float twips)
{
    m_anchoTwips = qMax(0.f, twips);
    resize(qRound(m_anchoTwips / TwipsPorPixel), height());
}

void KdDbGridUDB::setHeight(float twips)
{
    m_altoTwips = qMax(0.f, twips);
    resize(width(), qRound(m_altoTwips / TwipsPorPixel));
}

void KdDbGridUDB::LoadKdDBGrid()
{
    m_modelo->vaciar();
    m_error.clear();
    m_vista->setAlternatingRowColors(pColorIntercalado);
    m_vista->horizontalHeader()->setVisible(Columnas);
    try {
        // An open connection is reused while the string stays the same. A new one is built aside,
        // so a failed Open leaves m_cn null and the next load tries again.
        if (!m_cn || m_cn->State() != ADODB::adStateOpen || m_cadena != pConnString) {
            m_cn.reset();
            auto cn = std::make_unique<ADODB::Connection>();
            cn->Open(pConnString);
            m_cn = std::move(cn);
            m_cadena = pConnString;
        }
        auto rs = std::make_unique<ADODB::Recordset>();
        rs->Open(sql, *m_cn, valores, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        m_modelo->cargar(std::move(rs), PageSize);
    } catch (const ModGlobal::InterrupcionDePrograma &) {
        // Rethrown ahead of the general handler, which would turn the interruption into a text in
        // the grid and let the program go on.
        throw;
    } catch (...) {
        m_error = ModGlobal::errorDeExcepcion(std::current_exception()).Description;
    }
    m_aviso->setText(m_error);
    m_aviso->setVisible(!m_error.isEmpty());
}

Valor KdDbGridUDB::clave(int fila) const
{
    const int c = m_modelo->columna(PrimaryKey);
    return c < 0 ? Valor() : m_modelo->valor(fila, c);
}
