/*
 * Answers the view from the buffer of the row in edit first, then from the stored rows, which sit
 * either in m_linhas and m_formatos or, in on-demand mode, in a bounded cache filled by m_leitor.
 * User edits enter at setData and go to aoEditar when it is set, otherwise to gravaCelula, which
 * copies the row into the buffer before changing it. The stored row stays as it was until
 * confirmaAtualizacao or confirmaInclusao takes the buffer over; descartaBuffer and the resets
 * drop it. Changes to the number of rows happen between Qt's begin and end calls, because views
 * query the model as those signals run.
 */
#include "GradeModelo.h"

#include <QFont>

namespace {

// Text counts as true when it is one of the two words or a non-zero number in C notation: "-1" is
// true, while "0", "0,5" and "abc" are false.
bool verdadeiro(const QVariant& v)
{
    if (v.isNull()) return false;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
            t.compare(QStringLiteral("verdadeiro"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double d = t.toDouble(&ok);
        return ok && d != 0;
    }
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    return v.toDouble() != 0;
}

QString comoTexto(const QVariant& v)
{
    // toString() gives an empty text for a custom type without a registered converter, which would
    // make different amounts compare as equal.
    if (v.metaType() == QMetaType::fromType<Moeda>()) return FormataValor(v.value<Moeda>());
    return v.toString();
}

// Values of one type compare as they are; of two types, as the user sees them
// (1 and "1" are the same entry of a value list).
bool mesmoValor(const QVariant& a, const QVariant& b)
{
    // Null and empty text both read as "", so they are told apart before the texts are compared.
    if (a.isNull() != b.isNull()) return false;
    if (a.metaType() == b.metaType()) return a == b;
    return comoTexto(a) == comoTexto(b);
}

Qt::Alignment alinhamento(const ColunaGrade& c)
{
    switch (c.alinhamento) {
    case Alinhamento::Padrao:
        if (c.tipo == TipoValor::Valor || c.tipo == TipoValor::Percentual ||
            c.tipo == TipoValor::Inteiro)
            return Qt::AlignRight | Qt::AlignVCenter;
        break;
    case Alinhamento::Centro:
        return Qt::AlignCenter;
    case Alinhamento::Direita:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alinhamento::Esquerda:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Colours replace, flags only add up: a bold red style followed by a plain blue one gives bold
// blue. A later style cannot switch a flag off.
void aplica(EstiloGrade& destino, const EstiloGrade& e)
{
    if (e.fundo.isValid()) destino.fundo = e.fundo;
    if (e.frente.isValid()) destino.frente = e.frente;
    destino.negrito = destino.negrito || e.negrito;
    destino.sublinhado = destino.sublinhado || e.sublinhado;
    destino.bloqueia = destino.bloqueia || e.bloqueia;
}

} // namespace

GradeModelo::GradeModelo(QObject* parent) : QAbstractTableModel(parent) {}

// The reference points into the hash, so it holds only until the cache next changes; another call
// may clear or grow it. Callers use it at once or copy from it.
GradeModelo::Guardada& GradeModelo::guardada(int linhaModelo) const
{
    auto it = m_guardadas.find(linhaModelo);
    if (it != m_guardadas.end()) return *it;
    // Dropping them all keeps the bound without any bookkeeping: the rows in
    // view come back at the next paint.
    if (m_guardadas.size() >= LinhasGuardadas) m_guardadas.clear();
    Guardada g;
    if (m_leitor) m_leitor(linhaModelo, g.valores, g.formato);
    // One value per column is kept whatever the reader filled in: a short row is padded with nulls
    // and a long one is cut.
    g.valores.resize(m_colunas.size());
    return *m_guardadas.insert(linhaModelo, std::move(g));
}

const QVector<QVariant>& GradeModelo::valoresDe(int linhaModelo) const
{
    // The row must be a stored one, as m_linhas is indexed without a check; callers test the range
    // first.
    return m_sobDemanda ? guardada(linhaModelo).valores : m_linhas[linhaModelo];
}

const FormatoLinha* GradeModelo::formatoDe(int linhaModelo) const
{
    // The new-row line has no format, and callers take the null as no row style and no lock.
    if (linhaModelo < 0 || linhaModelo >= armazenadas()) return nullptr;
    return m_sobDemanda ? &guardada(linhaModelo).formato : &m_formatos[linhaModelo];
}

void GradeModelo::redefineSobDemanda(int n, LeitorLinha leitor)
{
    beginResetModel();
    m_linhas.clear();
    m_formatos.clear();
    m_guardadas.clear();
    m_sobDemanda = true;
    m_quantidade = qMax(0, n);
    m_leitor = std::move(leitor);
    m_linhaBuffer = -1;
    m_buffer.clear();
    m_alterada = false;
    // Raised before endResetModel(), so code run by the reset signal already sees the new count.
    ++m_geracao;
    endResetModel();
}

int GradeModelo::rowCount(const QModelIndex& pai) const
{
    // A table's cells have no children, hence 0 under a valid parent. With 3 stored rows and the
    // new-row line the answer is 4, the line being model row 3.
    return pai.isValid() ? 0 : armazenadas() + (m_inclusao ? 1 : 0);
}

int GradeModelo::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_colunas.size());
}

QVector<QVariant> GradeModelo::linhaVazia() const
{
    return QVector<QVariant>(m_colunas.size());
}

QVariant GradeModelo::celula(int linhaModelo, int colunaModelo) const
{
    if (colunaModelo < 0 || colunaModelo >= m_colunas.size()) return {};
    if (linhaModelo == m_linhaBuffer) return m_buffer.value(colunaModelo);
    if (linhaModelo >= 0 && linhaModelo < armazenadas())
        return valoresDe(linhaModelo).value(colunaModelo);
    // An untouched new-row line ends here and reads as null: column defaults show only once
    // gravaCelula has started its buffer.
    return {};
}

QString GradeModelo::texto(int linhaModelo, int colunaModelo) const
{
    if (colunaModelo < 0 || colunaModelo >= m_colunas.size()) return {};
    const ColunaGrade& c = m_colunas[colunaModelo];
    const QVariant v = celula(linhaModelo, colunaModelo);
    if (c.caixaMarcacao) return {};
    // The first matching entry wins when values repeat; a value missing from the list falls
    // through to the format of the column's kind.
    for (const ItemLista& item : c.lista)
        if (mesmoValor(item.valor, v)) return item.texto;
    return TextoDoValor(c.tipo, v, c.agrupa);
}

QVariant GradeModelo::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid()) return {};
    const int l = indice.row();
    const int c = indice.column();
    const ColunaGrade& col = m_colunas[c];
    switch (papel) {
    case Qt::DisplayRole:
        return texto(l, c);
    case Qt::EditRole:
        // Lists and check boxes work on the stored value itself, not on its text.
        if (!col.lista.isEmpty() || col.caixaMarcacao) return celula(l, c);
        // The editor starts from the value without points between thousands.
        return TextoDoValor(col.tipo, celula(l, c), false);
    case Qt::CheckStateRole:
        // An invalid answer makes the view draw no check box at all, whereas Qt::Unchecked would
        // draw an empty one.
        if (!col.caixaMarcacao) return {};
        return verdadeiro(celula(l, c)) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alinhamento(col));
    case Qt::BackgroundRole: {
        const EstiloGrade e = estiloCelula(l, c);
        return e.fundo.isValid() ? QVariant(e.fundo) : QVariant();
    }
    case Qt::ForegroundRole: {
        const EstiloGrade e = estiloCelula(l, c);
        return e.frente.isValid() ? QVariant(e.frente) : QVariant();
    }
    case Qt::FontRole: {
        const EstiloGrade e = estiloCelula(l, c);
        // With no font to impose, an invalid answer leaves the view's own font in use; the colour
        // roles do the same for unset colours.
        if (!e.negrito && !e.sublinhado) return {};
        QFont f;
        f.setBold(e.negrito);
        f.setUnderline(e.sublinhado);
        return f;
    }
    default:
        return {};
    }
}

QVariant GradeModelo::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole) return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (orientacao == Qt::Horizontal) return m_colunas.value(secao).titulo;
    // Tested before the pencil, so the new-row line keeps its star even while it is being filled
    // in.
    if (linhaNova(secao)) return QStringLiteral("*");
    if (secao == m_linhaBuffer && m_alterada) return QStringLiteral("\u270E");
    return QString();
}

Qt::ItemFlags GradeModelo::flags(const QModelIndex& indice) const
{
    if (!indice.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const ColunaGrade& c = m_colunas[indice.column()];
    // Every cell claims to be editable: Grade decides at each edit, after the
    // owner's before-edit event has had its say on the column's flag.
    if (c.caixaMarcacao) {
        // A check box column never gets ItemIsEditable, so no text editor is offered for its
        // cells.
        if (c.editavel) f |= Qt::ItemIsUserCheckable;
    } else {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

bool GradeModelo::setData(const QModelIndex& indice, const QVariant& valor, int papel)
{
    if (!indice.isValid()) return false;
    QVariant v = valor;
    if (papel == Qt::CheckStateRole) {
        if (!m_colunas[indice.column()].caixaMarcacao) return false;
        v = QVariant(valor.toInt() == Qt::Checked);
    } else if (papel != Qt::EditRole) {
        return false;
    }
    // When the hook is set its answer is final and nothing is written here. The model itself
    // consults neither the locks nor the column's editing flag on this path.
    if (aoEditar) return aoEditar(indice.row(), indice.column(), v);
    return gravaCelula(indice.row(), indice.column(), v);
}

void GradeModelo::defineColunas(const QVector<ColunaGrade>& colunas)
{
    beginResetModel();
    m_colunas = colunas;
    // Values stay at their positions and are not matched by the column's key, so a new column
    // order needs the rows to be handed over again.
    for (auto& l : m_linhas)
        l.resize(m_colunas.size());
    m_guardadas.clear();
    m_linhaBuffer = -1;
    m_buffer.clear();
    m_alterada = false;
    ++m_geracao;
    endResetModel();
}

// Needed after a change made through coluna(), which gives out a reference and signals nothing.
// Without rows there is no valid last index, hence the test.
void GradeModelo::colunaMudou(int colunaModelo)
{
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, colunaModelo), index(rowCount() - 1, colunaModelo));
    Q_EMIT headerDataChanged(Qt::Horizontal, colunaModelo, colunaModelo);
}

void GradeModelo::adicionaEstilo(const QString& nome, const EstiloGrade& estilo)
{
    // The same name in another case replaces the earlier style. Rows refer to styles by name, so
    // cells already shown may change and all are repainted.
    m_estilos.insert(nome.toLower(), estilo);
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool GradeModelo::temEstilo(const QString& nome) const
{
    return m_estilos.contains(nome.toLower());
}

EstiloGrade GradeModelo::estiloCelula(int linhaModelo, int colunaModelo) const
{
    EstiloGrade e;
    auto procura = [this, &e](const QString& nome) {
        if (nome.isEmpty()) return;
        const auto it = m_estilos.constFind(nome.toLower());
        if (it != m_estilos.constEnd()) aplica(e, *it); // an unknown name is ignored
    };
    procura(m_colunas.value(colunaModelo).estilo);
    if (const FormatoLinha* f = formatoDe(linhaModelo)) {
        procura(f->estilo);
        // Cell styles are keyed by grid column: model column 0 looks up key 1.
        procura(f->celulas.value(colunaModelo + 1));
    }
    return e;
}

bool GradeModelo::bloqueada(int linhaModelo, int colunaModelo) const
{
    const FormatoLinha* formato = formatoDe(linhaModelo);
    if (!formato) return false;
    const FormatoLinha& f = *formato;
    if (f.bloqueada || f.celulasBloqueadas.contains(colunaModelo + 1)) return true;
    // The column's own style is its look only: columns lock by their editing flag.
    auto tranca = [this](const QString& nome) {
        // An unknown name yields a default style, which does not lock.
        return !nome.isEmpty() && m_estilos.value(nome.toLower()).bloqueia;
    };
    return tranca(f.estilo) || tranca(f.celulas.value(colunaModelo + 1));
}

bool GradeModelo::linhaBloqueada(int linhaModelo) const
{
    const FormatoLinha* formato = formatoDe(linhaModelo);
    if (!formato) return false;
    const FormatoLinha& f = *formato;
    // Locks of single cells do not count here: with only grid column 2 locked, bloqueada() is true
    // for model column 1 while this answers false.
    return f.bloqueada || (!f.estilo.isEmpty() && m_estilos.value(f.estilo.toLower()).bloqueia);
}

void GradeModelo::formatoMudou(int linhaModelo)
{
    emiteLinha(linhaModelo);
}

void GradeModelo::emiteLinha(int linhaModelo)
{
    // Row -1 is accepted and ignored, which lets descartaBuffer run when there is no buffer.
    if (linhaModelo < 0 || linhaModelo >= rowCount() || columnCount() == 0) return;
    Q_EMIT dataChanged(index(linhaModelo, 0), index(linhaModelo, columnCount() - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, linhaModelo, linhaModelo);
}

void GradeModelo::defineLinhaNova(bool sim)
{
    if (sim == m_inclusao) return;
    const int n = armazenadas();
    if (sim) {
        beginInsertRows({}, n, n);
        m_inclusao = true;
        endInsertRows();
    } else {
        // Dropped while the line still exists, so its repaint signal carries valid indexes and no
        // buffer is left pointing past the last row.
        if (m_linhaBuffer == n) descartaBuffer();
        beginRemoveRows({}, n, n);
        m_inclusao = false;
        endRemoveRows();
    }
}

void GradeModelo::redefineLinhas(QVector<QVector<QVariant>> linhas, QVector<FormatoLinha> formatos)
{
    beginResetModel();
    m_sobDemanda = false;
    m_guardadas.clear();
    m_leitor = nullptr;
    m_linhas = std::move(linhas);
    for (auto& l : m_linhas)
        l.resize(m_colunas.size());
    m_formatos = std::move(formatos);
    // Keeps one format per row, since formats are indexed by row without a check; missing ones
    // become plain.
    m_formatos.resize(m_linhas.size());
    m_linhaBuffer = -1;
    m_buffer.clear();
    m_alterada = false;
    ++m_geracao;
    endResetModel();
}

void GradeModelo::redefineLinha(int linhaModelo, QVector<QVariant> valores, FormatoLinha formato)
{
    if (linhaModelo < 0 || linhaModelo >= armazenadas()) return;
    valores.resize(m_colunas.size());
    if (m_sobDemanda) {
        m_guardadas.insert(linhaModelo, {std::move(valores), std::move(formato)});
    } else {
        m_linhas[linhaModelo] = std::move(valores);
        m_formatos[linhaModelo] = std::move(formato);
    }
    // The new values win over an edit under way on this row; a buffer on another row is kept.
    if (m_linhaBuffer == linhaModelo) {
        m_linhaBuffer = -1;
        m_buffer.clear();
        m_alterada = false;
    }
    emiteLinha(linhaModelo);
}

bool GradeModelo::gravaCelula(int linhaModelo, int colunaModelo, const QVariant& valor)
{
    if (linhaModelo < 0 || linhaModelo >= rowCount() || colunaModelo < 0 ||
        colunaModelo >= columnCount())
        return false;
    if (m_linhaBuffer != linhaModelo) {
        // Only an altered buffer blocks the move. One that was opened but left unchanged is
        // silently replaced by the new row's.
        if (emEdicao()) return false;
        m_linhaBuffer = linhaModelo;
        m_alterada = false;
        if (linhaNova(linhaModelo)) {
            m_buffer = linhaVazia();
            for (int c = 0; c < m_colunas.size(); ++c)
                m_buffer[c] = m_colunas[c].valorPadrao;
        } else {
            m_buffer = valoresDe(linhaModelo);
        }
    }
    const QVariant antigo = m_buffer[colunaModelo];
    // Putting 1 over "1" swaps the stored type but leaves the row unaltered, as both show the same
    // text.
    if (!mesmoValor(antigo, valor) || antigo.typeId() != valor.typeId()) {
        m_buffer[colunaModelo] = valor;
        // A value the user sees unchanged does not put the row in edit.
        if (!mesmoValor(antigo, valor)) m_alterada = true;
    }
    // Any write to the new-row line counts as a change, even one that repeats the column's
    // default.
    if (linhaNova(linhaModelo)) m_alterada = true;
    emiteLinha(linhaModelo);
    return true;
}

void GradeModelo::descartaBuffer()
{
    const int l = m_linhaBuffer;
    m_linhaBuffer = -1;
    m_buffer.clear();
    m_alterada = false;
    emiteLinha(l);
}

void GradeModelo::confirmaAtualizacao()
{
    const int l = m_linhaBuffer;
    // The new-row line fails this test, so its buffer would be dropped unsaved; confirmaInclusao
    // is the call for it.
    if (l >= 0 && l < armazenadas()) {
        if (m_sobDemanda)
            guardada(l).valores = m_buffer;
        else
            m_linhas[l] = m_buffer;
    }
    descartaBuffer();
}

int GradeModelo::confirmaInclusao()
{
    // With 3 stored rows the new-row line is row 3: the buffer becomes stored row 3, which is
    // returned, and the line moves to row 4.
    const int n = armazenadas();
    QVector<QVariant> nova = m_buffer;
    nova.resize(m_colunas.size());
    m_linhaBuffer = -1;
    m_buffer.clear();
    m_alterada = false;
    // The stored row takes the place of the new-row line; a fresh line follows it.
    beginInsertRows({}, n, n);
    if (m_sobDemanda) {
        ++m_quantidade;
        m_guardadas.insert(n, {std::move(nova), FormatoLinha()});
    } else {
        m_linhas.append(nova);
        m_formatos.append(FormatoLinha());
    }
    endInsertRows();
    emiteLinha(n + 1);
    return n;
}

void GradeModelo::removeArmazenada(int linhaModelo)
{
    if (linhaModelo < 0 || linhaModelo >= armazenadas()) return;
    if (m_linhaBuffer == linhaModelo) descartaBuffer();
    beginRemoveRows({}, linhaModelo, linhaModelo);
    if (m_sobDemanda) {
        // Every later row moves up one: they are read again when drawn.
        --m_quantidade;
        m_guardadas.clear();
    } else {
        m_linhas.removeAt(linhaModelo);
        m_formatos.removeAt(linhaModelo);
    }
    // A buffer on a later row follows it up: with the buffer on row 5, removing row 2 makes it 4.
    // This comes before endRemoveRows(), when views read the cells again.
    if (m_linhaBuffer > linhaModelo) --m_linhaBuffer;
    endRemoveRows();
}
