// anexo14-abertura: the Annex 14 window opened on 100,000 commitments of the open
// period, shown and scrolled to the middle and to the end, against reading the
// whole list with the window's own statement on the same database. The list
// must keep no more than its few blocks of rows in memory.
#include "Medida.h"

#include "annexes/annex14/ListaAnexo14.h"
#include "annexes/annex14/ui/ModeloEmpenhos.h"
#include "annexes/annex14/ui/frmAnexo14.h"
#include "platform/Banco.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <stdexcept>

namespace {

// Runs once, before the comparison, so that both sides read the same rows. Persons, body and unit
// go in first because the commitments name them by the fixed ids 1, 2 and 10.
void preenche(const Banco& b)
{
    Transacao t(b);
    // OR IGNORE keeps a person already stored under the same key instead of failing on it.
    b.executa(QStringLiteral(
        "INSERT OR IGNORE INTO Pessoa (idPessoa, numeroDocumentoIdentificador, Nome) "
        "VALUES (1, '52998224725', 'CREDOR'), (2, '11144477735', 'ORDENADOR')"));
    b.executa(QStringLiteral("INSERT INTO ClassificacaoInstitucionalOrgao "
                             "(idClassificacaoInstitucionalOrgao, codigo) VALUES (1, '02')"));
    b.executa(QStringLiteral("INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
                             "(idClassificacaoInstitucionalUnidadeOrcamentaria, "
                             "ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo, nome) "
                             "VALUES (10, 1, '001', 'U')"));
    // The recursive part stops after producing 100000, so i runs from 1 to 100000; i = 7 gives id
    // 7, process P-7 and note NE-7. The period '201603' has to match the Bimestre(2016, 3) that
    // main sets, since both sides filter by it and demand exactly 100,000 rows.
    b.executa(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, "
        "numero_processo_despesa, TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio, "
        "nota_empenho, TipoEmpenho_idTipoEmpenho, data_empenho, valor_empenho, "
        "Pessoa_idPessoa_Credor, Pessoa_idPessoa_Ordenador, "
        "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
        "ClassificacaoFuncionalFuncao_idClassificacaoFuncionalFuncao, "
        "ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca, "
        "ClassificacaoNaturezaCategoriaEconomica_id, ClassificacaoNaturezaGrupoNaturezaDespesa_id, "
        "ClassificacaoNaturezaModalidadeAplicacao_id, ClassificacaoNaturezaElementoDespesa_id, "
        "ClassificacaoNaturezaDesdobramentoDespesa_id, Fonte_idFonte, "
        "RecursoVinculado_idRecursoVinculado, justificativa) "
        "SELECT i, '201603', 'P-' || i, 39, 'NE-' || i, 1, '2016-05-10', 1000000, "
        "1, 2, 10, 1, 8, 1, 3, 13, 15, 2, 1, 1, 'J' FROM n"));
    t.confirma();
}

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so this has to come first;
    // with "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        MensagensGravadas mensagens;
        ProgramaTeste p;
        p.criaOrgao();
        Sessao sessao = SessaoAtual(); // the body the program fixture opened
        sessao.periodo = Bimestre(2016, 3);
        // `sessao` is a local object, while each run builds its window from SessaoAtual(); the new
        // period has to be stored back to reach it.
        FixaSessao(sessao); // the window opens on it
        preenche(sessao.banco);
        const Anexo14::FiltroEmpenhos filtro{sessao.periodo, false};

        // The highest block count over all runs, judged only after the comparison.
        int blocos = 0;
        // The window is a local of the timed function, so its construction and its destruction
        // both count in the seconds.
        auto nossa = [&] {
            return Medida::cronometra([&] {
                frmAnexo14 w(SessaoAtual());
                w.resize(1200, 720);
                w.show();
                // show() leaves layout and painting to the event loop; handling the events here
                // puts the first display inside the measured time.
                QApplication::processEvents();
                QTableView* lista = w.listaEmpenhos();
                const int n = w.modeloEmpenhos()->rowCount();
                if (n != 100000) throw std::runtime_error("contagem");
                // Zero-based rows: 50,000 and then 99,999, the last one.
                for (int r : {n / 2, n - 1}) {
                    lista->scrollTo(w.modeloEmpenhos()->index(r, 2));
                    // repaint() draws at once, where update() would only schedule it, so the rows
                    // at this position are needed before the next scroll.
                    lista->viewport()->repaint();
                    QApplication::processEvents();
                }
                blocos = qMax(blocos, w.modeloEmpenhos()->blocosEmMemoria());
            });
        };
        // The list's own statement, every row read, on the same connection.
        auto consulta = [&] {
            // Built outside the timing. The arguments 0 and -1 must give the whole list, which the
            // row count below verifies.
            const Anexo14::ComandoLista c =
                Anexo14::ComandoEmpenhos(RetornaEsfera(sessao), filtro, 0, -1);
            return Medida::cronometra([&] {
                QSqlQuery q(QSqlDatabase::database(sessao.banco.nomeConexao()));
                // Must be set before exec(); the driver then need not keep the rows already
                // passed.
                q.setForwardOnly(true);
                q.prepare(c.sql);
                // Binding is by position, so the parameters must stand in the order of the
                // statement's placeholders.
                for (const QVariant& v : c.parametros)
                    q.addBindValue(v);
                if (!q.exec()) throw std::runtime_error("consulta");
                int linhas = 0;
                // SQLite produces rows as they are stepped through, so exec() alone would not
                // measure the reading.
                while (q.next())
                    ++linhas;
                if (linhas != 100000) throw std::runtime_error("linhas");
            });
        };
        Medida::compara("anexo14-abertura", nossa, consulta);
        // Checked after the medians are printed, so the timing is still seen when too many blocks
        // make the run fail.
        if (blocos > ModeloEmpenhos::MaximoBlocos) {
            std::fprintf(stderr, "anexo14-abertura: %d blocos em memória\n", blocos);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "anexo14-abertura: %s\n", e.what());
        return 1;
    }
    return 0;
}
