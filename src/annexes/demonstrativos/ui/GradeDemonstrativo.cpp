/*
 * Shows statement lines in a grid and carries typed amounts into a map that belongs to the caller
 * and must outlive the grid. Rows are filled from that map on leituraLinha, and guardaCelula is
 * the one place that writes to it, both when a cell is left and when a row is written. After a
 * write alterado is emitted, so the owner can recompute the map and call mostra() to display it.
 * Columns and lines must be defined before there is anything to show.
 */
#include "GradeDemonstrativo.h"

#include <QHeaderView>
#include <QKeyEvent>

void TitulosQuebrados(Grade& grade)
{
    grade.horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grade.horizontalHeader()->setMinimumHeight(grade.fontMetrics().height() * 3 + 8);
}

GradeDemonstrativo::GradeDemonstrativo(ValoresLinhas* valores, QWidget* pai) : Grade(pai), m_valores(valores)
{
    permiteInclusao(false);
    permiteExclusao(false);
    TitulosQuebrados(*this);
    connect(this, &Grade::leituraLinha, this, [this](int l, BufferLinha& b) {
        // Grid rows count from 1, the list from 0.
        const LinhaDemonstrativo& linha = m_linhas.at(l - 1);
        b.define(Col::Campo, linha.campo);
        b.define(Col::Descricao, linha.descricao);
        for (int k = 0; k < m_colunas.size(); ++k) {
            const int indice = m_colunas[k].indice;
            // A defined text wins over the amount. It is keyed by line number and value index, not
            // by grid position, so reordering lines or columns does not misplace it.
            const auto t = m_textos.constFind({linha.campo, indice});
            b.define(int(Col::PrimeiroValor) + k,
                     t != m_textos.constEnd() ? QVariant(*t)
                                              : QVariant::fromValue(ValorLinha(*m_valores, linha.campo, indice)));
        }
    });
    connect(this, &Grade::formatoLinha, this, [this](int l, FormatoLinha& f) {
        if (l < 1 || l > m_linhas.size() || m_linhas.at(l - 1).digitada)
            return;
        if (m_cinza)
            f.estilo = EstiloCinza;
        else
            f.bloqueada = true;
    });
    // The typed amount is taken as soon as the cell is left, not only when the
    // row is written, so that the totals follow the typing.
    connect(this, &Grade::aposEdicao, this, [this](int coluna) {
        // Only amount columns pass: PrimeiroValor is 3, so with two amount columns 3 and 4 are
        // accepted and 5 is not.
        if (coluna < int(Col::PrimeiroValor) || coluna - int(Col::PrimeiroValor) >= m_colunas.size() || linhaAtual() < 1)
            return;
        guardaCelula(linhaAtual(), coluna, valor(coluna));
        Q_EMIT alterado(m_colunas.at(coluna - int(Col::PrimeiroValor)).indice);
    });
    connect(this, &Grade::atualizacao, this, [this](int l, const BufferLinha& b, bool&) {
        // The whole row is stored before the single signal goes out, so the listener sees all its
        // amounts together.
        for (int k = 0; k < m_colunas.size(); ++k)
            guardaCelula(l, int(Col::PrimeiroValor) + k, b.valor(int(Col::PrimeiroValor) + k));
        Q_EMIT alterado(-1);
    });
}

void GradeDemonstrativo::guardaCelula(int linha, int coluna, const QVariant& valor)
{
    // Besides bad positions, this refuses lines that are not typed, so writing a row cannot
    // overwrite a computed line.
    const int k = coluna - int(Col::PrimeiroValor);
    if (linha < 1 || linha > m_linhas.size() || k < 0 || k >= m_colunas.size() || !m_linhas.at(linha - 1).digitada)
        return;
    // operator[] creates the line when the map lacks it. The vector grows to fit the index:
    // writing index 4 into two amounts makes five, the new ones in between at zero.
    QVector<Moeda>& v = (*m_valores)[m_linhas.at(linha - 1).campo];
    const int indice = m_colunas[k].indice;
    if (v.size() <= indice)
        v.resize(indice + 1);
    // A cell left empty holds zero.
    v[indice] = valor.value<Moeda>();
}

void GradeDemonstrativo::defineColunas(const ColunaGrade& campo, const ColunaGrade& descricao,
                                       const QList<ColunaDemonstrativo>& valores)
{
    // Columns must be added as number, caption, amounts, because the Col positions and every k
    // offset depend on that order.
    removeColunas();
    ColunaGrade c = campo;
    c.tipo = TipoValor::Inteiro;
    c.editavel = false;
    c.estilo = EstiloCinza;
    adicionaColuna(c);
    ColunaGrade d = descricao;
    d.editavel = false;
    d.estilo = EstiloCinza;
    adicionaColuna(d);
    m_colunas = valores;
    for (const ColunaDemonstrativo& v : valores) {
        ColunaGrade g;
        g.titulo = v.titulo;
        g.largura = v.largura;
        g.tamanhoMaximo = v.tamanhoMaximo;
        g.tipo = TipoValor::Valor;
        g.visivel = v.visivel;
        // A hidden column is never editable, whatever its definition says.
        g.editavel = v.editavel && v.visivel;
        g.valorPadrao = QVariant::fromValue(Moeda());
        adicionaColuna(g);
    }
    // The rows are dropped with the old columns; defineLinhas sets the count again.
    defineQuantidadeLinhas(0);
}

void GradeDemonstrativo::defineLinhas(const QList<LinhaDemonstrativo>& linhas)
{
    m_linhas = linhas;
    defineQuantidadeLinhas(int(m_linhas.size()));
}

void GradeDemonstrativo::defineTexto(int campo, int indice, const QString& texto)
{
    if (texto.isEmpty())
        m_textos.remove({campo, indice});
    else
        m_textos.insert({campo, indice}, texto);
}

void GradeDemonstrativo::mostra()
{
    // Zero means no row is being typed and matches no grid row, so every row is then reread.
    const int emDigitacao = emEdicao() ? linhaAtual() : 0;
    for (int l = 1; l <= m_linhas.size(); ++l)
        if (l != emDigitacao)
            releiaLinha(l);
    if (emDigitacao < 1)
        return;
    // The row being typed keeps its typed cells; its computed ones follow them.
    const int campo = m_linhas.at(emDigitacao - 1).campo;
    // Editable columns are skipped because refreshing them would replace what the user is typing;
    // cells showing a text are left alone too.
    for (int k = 0; k < m_colunas.size(); ++k)
        if (!m_colunas[k].editavel && m_colunas[k].visivel && !m_textos.contains({campo, m_colunas[k].indice}))
            defineValorCalculado(int(Col::PrimeiroValor) + k,
                                 QVariant::fromValue(ValorLinha(*m_valores, campo, m_colunas[k].indice)));
}

int GradeDemonstrativo::colunaDoIndice(int indice) const
{
    for (int k = 0; k < m_colunas.size(); ++k)
        if (m_colunas[k].indice == indice)
            return int(Col::PrimeiroValor) + k;
    return 0;
}

int GradeDemonstrativo::linhaDoCampo(int campo) const
{
    for (int l = 0; l < m_linhas.size(); ++l)
        if (m_linhas[l].campo == campo)
            return l + 1;
    return 0;
}

void GradeDemonstrativo::keyPressEvent(QKeyEvent* evento)
{
    // Typed amounts are kept cell by cell (and may be stored already): Esc
    // cannot take them back, so the row shows again what is kept.
    const bool desfaz = evento->key() == Qt::Key_Escape && state() != EditingState && emEdicao();
    // Row and edit state are taken before the base class handles the key, since that may change
    // them. Esc inside an open cell editor does not count as undoing the row.
    const int linha = linhaAtual();
    Grade::keyPressEvent(evento);
    if (desfaz && linha >= 1)
        releiaLinha(linha);
}
