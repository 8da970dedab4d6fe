/*
 * Runs an editable grid over the rows of a store, writing each committed row at once. A
 * RegistroLivre is first wrapped as an Armazem, so the slots below know one kind of store.
 * Preenche reads the rows into m_linhas, or just counts them and lets linha() fetch pages into
 * m_paginas. A row exists in two forms, as shown and as stored: digitados takes it from the cells,
 * gravada turns it into the stored form, and devolveCampos brings back what the store changed. The
 * grid's signals drive the order: checks first, then the store, then the kept rows, so a failed
 * call leaves these as they were.
 */
#include "GradeRegistro.h"

#include "annexes/frames/Formulas.h"
#include "annexes/frames/ui/EdicaoNoLimite.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/Teclas.h"

#include <QHeaderView>
#include <memory>

namespace {

// Rows per page. Grid row k lies on page (k - 1) / 128: row 128 ends page 0 and row 129 begins
// page 1.
constexpr int TamanhoPagina = 128;
// Pages held at once, 8 * 128 = 1024 rows at most.
constexpr int PaginasGuardadas = 8;

// The grid brings the values to the register's stored types itself (before
// each column's grava), so the store writes them as they come.
GradeRegistro::Armazem doRegistro(const RegistroLivre& registro)
{
    // One register shared by every call, so that a filter holds for the reads.
    const auto r = std::make_shared<RegistroLivre>(registro);
    GradeRegistro::Armazem a;
    a.periodo = r->bimReferencia().chave();
    a.lista = [r] { return r->Lista(); };
    a.inclui = [r](QVector<QVariant>& valores) { return r->Inclui(valores); };
    a.atualiza = [r](LinhaRegistro& l) { r->Atualiza(l); };
    // A register has no refusal of its own: the empty text means deleted, and a failure comes as
    // an exception.
    a.exclui = [r](const LinhaRegistro& l) {
        r->Exclui(l);
        return QString();
    };
    a.quantidade = [r] { return r->Quantidade(); };
    a.pagina = [r](qint64 inicio, int quantidade) { return r->Pagina(inicio, quantidade); };
    a.filtro = [r](const QString& filtro) { r->defineFiltro(filtro); };
    return a;
}

} // namespace

GradeRegistro::Coluna GradeRegistro::Valor(const char* titulo, int largura, bool calculada)
{
    return {{.titulo = QString::fromUtf8(titulo),
             .largura = largura,
             .tamanhoMaximo = 20,
             .tipo = TipoValor::Valor,
             .alinhamento = Alinhamento::Direita},
            Papel::Campo,
            calculada};
}

GradeRegistro::Coluna GradeRegistro::ValorZerado(const QString& titulo, int largura)
{
    // Valor takes a const char*, so the caption, a QString here, is set afterwards.
    Coluna c = Valor("", largura);
    c.grade.titulo = titulo;
    c.grade.valorPadrao = QVariant::fromValue(Moeda());
    return c;
}

// The store is built from a copy before the body runs, which is why the register can still be read
// for its texts and then moved into m_registro. While the other constructor runs, m_registro is
// empty.
GradeRegistro::GradeRegistro(RegistroLivre registro, const QList<Coluna>& colunas,
                             Exclusao exclusao, QWidget* pai)
    : GradeRegistro(doRegistro(registro), colunas, std::move(exclusao), pai)
{
    erros = registro.definicao().erros;
    m_registro = std::move(registro);
}

// Adds the row's new amount to those of the other rows, passing over the row's own old amount.
// With 10, 20 and 30 in the grid and row 2 retyped as 25, the total tried is 25 + 10 + 30 = 65.
// Nothing is kept of the sums: what matters is whether they stay within the limit.
bool GradeRegistro::totaisCabem(const LinhaConfirmada& linha) const
{
    return SomaNoLimite([&] {
        for (int c : colunasTotalizadas) {
            if (c > quantidadeColunas()) continue;
            Moeda total = linha.valor(c).value<Moeda>();
            for (int r = 1; r <= quantidadeLinhas(); ++r)
                if (r != linha.linha()) total += valor(r, c).value<Moeda>();
        }
    });
}

void GradeRegistro::defineRegistro(RegistroLivre registro)
{
    // Before the move below, which empties the parameter.
    m_armazem = doRegistro(registro);
    m_registro = std::move(registro);
}

GradeRegistro::GradeRegistro(Armazem armazem, const QList<Coluna>& colunas, Exclusao exclusao,
                             QWidget* pai)
    : Grade(pai), m_armazem(std::move(armazem)), m_colunas(colunas), m_exclusao(std::move(exclusao))
{
    for (const Coluna& c : m_colunas) {
        ColunaGrade g = c.grade;
        // The flag wins over what the column itself says: a computed column is locked and grey
        // even if its ColunaGrade is editable.
        if (c.calculada) {
            g.editavel = false;
            g.estilo = EstiloCinza;
        }
        adicionaColuna(g);
    }
    permiteInclusao(true);
    // The statements' captions are long: they wrap over three lines.
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    horizontalHeader()->setFixedHeight(fontMetrics().height() * 3 + 10);

    connect(this, &Grade::teclaPressionada, this, [](int, EstadoTexto&, int& codigo) {
        if (codigo != 8) BloqueiaApostrofo(codigo);
    });
    // The hook is looked up at each edit, so a window may assign it after the grid is made. The
    // same goes for aceita, critica, completaLinha and antesExcluir.
    AposEdicaoNoLimite(*this, this, [this](int coluna) {
        if (aposEditar) aposEditar(coluna);
    });
    // Three checks in a fixed order, the first refusal ending them: aceita, which may still mend
    // the row, then the totals, then critica. A cancelled row never reaches the store.
    connect(this, &Grade::antesAtualizar, this, [this](const LinhaConfirmada& l, bool& cancelar) {
        if (aceita && !aceita(l)) {
            cancelar = true;
            return;
        }
        if (!totaisCabem(l)) {
            // Stored, the row would leave the window a total it cannot show.
            MostraMensagem(QStringLiteral("Valor Inválido."));
            cancelar = true;
            return;
        }
        if (!critica) return;
        // What aceita mended in the row (a number punctuated again) is checked too.
        const QString texto = critica(aceita ? linhaConfirmada(l.linha()) : l);
        // An answer of blanks alone counts as no objection.
        if (texto.trimmed().isEmpty()) return;
        MostraMensagem(texto);
        cancelar = true;
    });
    // The exception must end here: one leaving a slot would pass through Qt's signal code, which
    // does not support it.
    connect(this, &Grade::leituraLinha, this, [this](int l, BufferLinha& v) {
        try {
            if (l >= 1 && l <= quantidadeLinhas()) preencheBuffer(linha(l), v);
            if (completaLinha) completaLinha(v);
        } catch (...) {
            MostraErro(erros.exibicao);
        }
    });
    connect(this, &Grade::inclusao, this, [this](const BufferLinha& v, bool& falhou) {
        Ampulheta ampulheta;
        try {
            // A new row takes the open period.
            LinhaRegistro l{0, digitados(v), m_armazem.periodo};
            // Kept apart from gravados, which the store may change: the difference between the two
            // tells what the store filled in.
            const QVector<QVariant> enviados = gravada(l).valores;
            QVector<QVariant> gravados = enviados;
            l.seq = m_armazem.inclui(gravados);
            devolveCampos(l.valores, enviados, gravados);
            // Kept, as a row read from the store is, with its key as stored.
            mantemChave(l, LinhaRegistro{l.seq, gravados, l.bimReferencia});
            if (m_porPaginas) {
                // The new row has index m_quantidade, counted from 0, so its page is found before
                // the count grows. With 130 rows it is index 130, on page 1, and a held copy of
                // that page would lack it.
                m_paginas.remove(m_quantidade / TamanhoPagina);
                ++m_quantidade;
            } else {
                m_linhas.append(l);
            }
            // The grid shows the row as stored, with what the store gave it (the
            // number the database's counter chose), not as it was typed.
            defineQuantidadeLinhas(quantidadeLinhas() + 1);
        } catch (const FalhaJaMostrada&) {
            // The user has already seen this failure: the row stays in edit without a second box.
            falhou = true;
        } catch (...) {
            falhou = true;
            MostraErro(erros.inclusao);
        }
    });
    connect(this, &Grade::atualizacao, this, [this](int linha, const BufferLinha& v, bool& falhou) {
        Ampulheta ampulheta;
        try {
            // The row keeps its number and the period it was typed in.
            const LinhaRegistro antes = this->linha(linha);
            LinhaRegistro l{antes.seq, digitados(v), antes.bimReferencia};
            LinhaRegistro enviada = gravada(l);
            // After gravada, whose conversion could change the key's form. The key is that of the
            // row as read, even if its cell was typed over, so the update finds the stored row.
            mantemChave(enviada, antes);
            mantemChave(l, antes);
            LinhaRegistro g = enviada;
            m_armazem.atualiza(g);
            devolveCampos(l.valores, enviada.valores, g.valores);
            // Reached when the store has taken the row; after a failure the kept row still holds
            // the earlier values.
            guardaLinha(linha, l);
        } catch (const FalhaJaMostrada&) {
            falhou = true;
        } catch (...) {
            falhou = true;
            MostraErro(erros.atualizacao);
        }
    });
    connect(this, &Grade::antesExclusao, this, [this](PedidoExclusao& pedido) {
        // This slot gives the whole verdict, the question to the user included.
        pedido.respondido = true;
        const int l = linhaAtual();
        if (antesExcluir && l >= 1) {
            QString aviso;
            try {
                // The hook gets the row in its stored form with its key as read, the same row that
                // exclui is handed later.
                LinhaRegistro lida = gravada(linha(l));
                mantemChave(lida, linha(l));
                aviso = antesExcluir(lida);
            } catch (...) {
                // The test could not be made: the row stays.
                MostraErro(erros.verificaExclusao);
                pedido.cancelar = true;
                return;
            }
            if (!aviso.isEmpty()) {
                MostraMensagem(aviso);
                pedido.cancelar = true;
                return;
            }
        }
        // Any answer but Sim keeps the row.
        pedido.cancelar = MsgBox(m_exclusao.pergunta, Botoes::SimNao, m_exclusao.icone,
                                 m_exclusao.titulo) != Resposta::Sim;
    });
    connect(this, &Grade::exclusao, this, [this](int linha, bool& falhou) {
        Ampulheta ampulheta;
        try {
            LinhaRegistro lida = gravada(this->linha(linha));
            mantemChave(lida, this->linha(linha));
            const QString recusa = m_armazem.exclui(lida);
            // A refusal is no exception: the store answered with its reason, so that text is shown
            // instead of erros.exclusao.
            if (!recusa.isEmpty()) {
                falhou = true;
                MostraMensagem(recusa);
                return;
            }
            if (m_porPaginas) {
                // Every later row moves up by one, across page borders too: with row 5 gone, row
                // 129 becomes row 128 and belongs to page 0. No page from there on holds the right
                // rows, so all are read again.
                m_paginas.clear();
                --m_quantidade;
            } else {
                m_linhas.removeAt(linha - 1);
            }
        } catch (const FalhaJaMostrada&) {
            falhou = true;
        } catch (...) {
            falhou = true;
            MostraErro(erros.exclusao);
        }
    });
}

// The filter is set just for the read and lifted on both ways out. Left on after a failure, it
// would narrow later reads of the same store.
bool GradeRegistro::Preenche(const QString& filtro)
{
    const auto filtra = [this](const QString& f) {
        if (m_armazem.filtro) m_armazem.filtro(f);
    };
    try {
        Ampulheta ampulheta;
        filtra(filtro);
        // Paging needs all four: asked for, no filter, and a store that can both count and read
        // pages. Otherwise the whole list is read.
        m_porPaginas = m_paginada && filtro.isEmpty() && m_armazem.quantidade && m_armazem.pagina;
        m_paginas.clear();
        m_linhas.clear();
        if (m_porPaginas)
            m_quantidade = m_armazem.quantidade();
        else
            m_linhas = m_armazem.lista();
        // The rows added under a filter stay in sight: only the rows read are filtered.
        filtra({});
    } catch (...) {
        filtra({});
        MostraErro(erros.carga);
        return false;
    }
    defineLeituraSobDemanda(m_porPaginas);
    // Down to 0 first, so that no row of the previous reading remains when the new count equals
    // the old.
    defineQuantidadeLinhas(0);
    defineQuantidadeLinhas(int(m_porPaginas ? m_quantidade : m_linhas.size()));
    return true;
}

// Row 300 is index 299: page 299 / 128 = 2, read from row 256 on, entry 299 % 128 = 43. A k
// outside the rows gives an empty LinhaRegistro. With pages, a miss calls the store and can throw,
// so callers keep it inside a try.
LinhaRegistro GradeRegistro::linha(int k) const
{
    if (!m_porPaginas) return m_linhas.value(k - 1);
    const qint64 pagina = (k - 1) / TamanhoPagina;
    auto it = m_paginas.find(pagina);
    if (it == m_paginas.end()) {
        // The ninth page empties the whole cache instead of pushing out the oldest; pages still in
        // view are read again when next asked for.
        if (m_paginas.size() >= PaginasGuardadas) m_paginas.clear();
        it = m_paginas.insert(pagina, m_armazem.pagina(pagina * TamanhoPagina, TamanhoPagina));
    }
    return it->value(int((k - 1) % TamanhoPagina));
}

void GradeRegistro::guardaLinha(int k, const LinhaRegistro& l)
{
    if (!m_porPaginas) {
        m_linhas[k - 1] = l;
        return;
    }
    auto it = m_paginas.find((k - 1) / TamanhoPagina);
    const int i = int((k - 1) % TamanhoPagina);
    // A page not held needs nothing: its next read brings the row as stored.
    if (it != m_paginas.end() && i < it->size()) (*it)[i] = l;
}

int GradeRegistro::colunaNumero() const
{
    for (int c = 0; c < m_colunas.size(); ++c)
        if (m_colunas.at(c).papel == Papel::Numero) return c + 1;
    return 0;
}

bool GradeRegistro::linhaParaGravar() const
{
    const int l = linhaAtual();
    // The blank new row counts once something is being edited in it.
    return l > 0 || (l == LinhaNova && emEdicao());
}

// Fields are numbered apart from columns: with the roles Numero, Campo, Periodo, Campo, fields 0
// and 1 come from grid columns 2 and 4. The loops below count the same way, and must keep doing
// so.
QVector<QVariant> GradeRegistro::digitados(const BufferLinha& valores) const
{
    QVector<QVariant> r;
    for (int c = 0; c < m_colunas.size(); ++c)
        if (m_colunas.at(c).papel == Papel::Campo) r << valores.valor(c + 1);
    return m_registro ? m_registro->ComoGravados(r) : r;
}

LinhaRegistro GradeRegistro::gravada(const LinhaRegistro& mostrada) const
{
    LinhaRegistro l = mostrada;
    int campo = 0;
    for (const Coluna& col : m_colunas) {
        if (col.papel != Papel::Campo) continue;
        if (col.grava && campo < l.valores.size())
            l.valores[campo] = col.grava(l.valores.at(campo));
        // Counted for columns without grava as well, or the later conversions would fall on the
        // wrong fields.
        ++campo;
    }
    return l;
}

void GradeRegistro::mantemChave(LinhaRegistro& linha, const LinhaRegistro& lida) const
{
    // A grid over another store has no key fields to keep; its rows go as they are.
    if (!m_registro) return;
    for (const int campo : m_registro->definicao().camposChave)
        if (campo < linha.valores.size() && campo < lida.valores.size())
            linha.valores[campo] = lida.valores.at(campo);
}

void GradeRegistro::devolveCampos(QVector<QVariant>& mostrados, const QVector<QVariant>& enviados,
                                  const QVector<QVariant>& gravados)
{
    // What the store made of the row (its new ids) goes into the row the grid keeps and shows.
    int campo = 0;
    for (int c = 0; c < m_colunas.size(); ++c) {
        const Coluna& col = m_colunas.at(c);
        if (col.papel != Papel::Campo) continue;
        const QVariant v = gravados.value(campo);
        // Compared in stored form, so that a field merely shown differently is left alone. An id
        // sent as 0 and stored as 17 differs, and goes into both the kept row and its cell.
        if (enviados.value(campo) != v) {
            if (campo < mostrados.size()) mostrados[campo] = v;
            defineValor(c + 1, col.mostra ? col.mostra(v) : v);
        }
        ++campo;
    }
}

void GradeRegistro::preencheBuffer(const LinhaRegistro& linha, BufferLinha& valores) const
{
    int campo = 0;
    for (int c = 0; c < m_colunas.size(); ++c) {
        switch (m_colunas.at(c).papel) {
        case Papel::Nada:
            break;
        case Papel::Periodo:
            // A row without a period of its own shows the store's.
            valores.define(c + 1,
                           linha.bimReferencia.isEmpty() ? m_armazem.periodo : linha.bimReferencia);
            break;
        case Papel::Numero:
            valores.define(c + 1, linha.seq);
            break;
        case Papel::Campo: {
            const QVariant v = linha.valores.value(campo++);
            const Coluna& col = m_colunas.at(c);
            valores.define(c + 1, col.mostra ? col.mostra(v) : v);
            break;
        }
        }
    }
}

bool GradeRegistro::paraDigitar(int coluna) const
{
    // The view counts columns from 0 and the grid from 1, hence the + 1.
    return coluna >= 0 && coluna < m_colunas.size() && !isColumnHidden(coluna) &&
           editavel(coluna + 1);
}

// With columns 0 to 4, of which 0 and 3 are locked, Tab goes from 2 to 4, and from 4 to column 1
// of the next row; Shift+Tab runs the same path backwards. Other moves, and those past the first
// or last row, are left to Grade.
QModelIndex GradeRegistro::moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores)
{
    const QModelIndex atual = currentIndex();
    if ((acao != MoveNext && acao != MovePrevious) || !atual.isValid())
        return Grade::moveCursor(acao, modificadores);
    const int passo = acao == MoveNext ? 1 : -1;
    for (int c = atual.column() + passo; c >= 0 && c < m_colunas.size(); c += passo)
        if (paraDigitar(c)) return model()->index(atual.row(), c);
    // Past the row's last typed cell: the first one of the next row (or the last
    // one of the row before), as the grid goes from row to row.
    const int linha = atual.row() + passo;
    if (linha < 0 || linha >= model()->rowCount()) return Grade::moveCursor(acao, modificadores);
    for (int i = 0; i < m_colunas.size(); ++i) {
        const int c = passo > 0 ? i : int(m_colunas.size()) - 1 - i;
        if (paraDigitar(c)) return model()->index(linha, c);
    }
    return Grade::moveCursor(acao, modificadores);
}
