#include "AtualizaBancoOrgao.h"

#include "Contexto.h"
#include "Correcoes.h"
#include "Esquema.h"
#include "Estrutura.h"
#include "Referencias.h"
#include "provisioning/Versao.h"
#include "shell/Programa.h"
#include "shell/TabelasOrgao.h"

#include <QDir>
#include <QFileInfo>

using namespace Atualizacao;

namespace {

// Whether a body's stamp is of a version later than this one. A stamp that is no
// version (empty, or written by hand) is not compared.
bool posterior(const QString& carimbo)
{
    if (carimbo.isEmpty()) return false;
    try {
        return VersaoMaisNova(VersaoPrograma(), carimbo);
    } catch (const Erro&) {
        return false;
    }
}

// A body in use has its settings row and at least one period: a database
// without them is a lost or damaged body, which no upgrade makes whole.
void confereOrgao(const Banco& b, const QString& arquivo)
{
    const QString nome = QDir::toNativeSeparators(arquivo);
    const auto falta = [&](const QString& oQue) {
        return Erro(QStringLiteral("Atualização"), 0,
                    QStringLiteral("O banco de dados do órgão %1 %2: ele não é atualizado.")
                        .arg(nome, oQue));
    };
    if (b.escalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"))
            .toLongLong() == 0)
        throw falta(QStringLiteral("está vazio"));
    const auto temLinha = [&](const QString& tabela) {
        return tabelaExiste(b, tabela) &&
               b.escalar(QStringLiteral("SELECT 1 FROM main.") + Identificador(tabela) +
                         QStringLiteral(" LIMIT 1"))
                   .isValid();
    };
    if (!temLinha(QStringLiteral("tabChave")))
        throw falta(QStringLiteral("não tem a linha de configuração do órgão (tabChave)"));
    if (!temLinha(QStringLiteral("tabControleMovimento")))
        throw falta(QStringLiteral("não tem nenhum bimestre (tabControleMovimento)"));
    // Only the settings and the periods are a torn body: the upgrade would make
    // every other table new and empty, and the body would look whole.
    if (const QStringList faltam = TabelasOrgao::Faltantes(b); !faltam.isEmpty())
        throw falta(QStringLiteral("não tem todas as tabelas de um órgão (faltam %1)")
                        .arg(TabelasOrgao::Texto(faltam)));
    // A later version's body may hold what this one would undo.
    if (colunaExiste(b, QStringLiteral("RevisaoAtual"), QStringLiteral("tabChave")))
        for (Consulta c =
                 b.consulta(QStringLiteral("SELECT DISTINCT trim(RevisaoAtual) FROM main.tabChave "
                                           "WHERE RevisaoAtual IS NOT NULL"));
             !c.eof(); c.proximo())
            if (posterior(c.texto(0)))
                throw falta(QStringLiteral("foi gravado pela versão %1 do programa, posterior à "
                                           "%2 deste atualizador")
                                .arg(c.texto(0), VersaoPrograma()));
}

} // namespace

ResultadoOrgao AtualizaBancoOrgao(const QString& arquivoBanco, const QString& arquivoReferencia,
                                  const QString& pastaPrograma,
                                  const std::function<void()>& eventos)
{
    ResultadoOrgao r;
    Contexto c;
    c.pastaPrograma = pastaPrograma;
    c.eventos = eventos;
    bool anexado = false;
    try {
        c.inicia(QStringLiteral("Abertura do banco de dados"));
        if (!QFileInfo(arquivoBanco).isFile())
            throw Erro(QStringLiteral("Atualização"), 53,
                       QStringLiteral("Banco de dados não encontrado: %1")
                           .arg(QDir::toNativeSeparators(arquivoBanco)));
        // An empty file would open as an empty database and be built into an empty body.
        if (QFileInfo(arquivoBanco).size() == 0)
            throw Erro(QStringLiteral("Atualização"), 0,
                       QStringLiteral("O banco de dados do órgão está vazio: %1")
                           .arg(QDir::toNativeSeparators(arquivoBanco)));
        c.banco = Banco::abre(arquivoBanco);
        c.inicia(QStringLiteral("Conferência do banco de dados"));
        confereOrgao(c.banco, arquivoBanco);
        c.banco.anexa(arquivoReferencia, Referencia);
        anexado = true;
        Transacao t(c.banco);
        // Structure first: the steps after it read and write this version's columns.
        CriaTabelasFaltantes(c);
        MoveResponsaveisContas(c);
        AjustaTabelas(c);
        CriaIndicesFaltantes(c);
        AjustaVisoes(c);
        // Payments are moved to this version's retention ids before the rows change.
        ReapontaRetencoes(c);
        AtualizaTabelasReferencia(c);
        ExecutaComandosReferencia(c);
        CompletaCodigosProgramaticos(c);
        RemoveLiquidacoesDeReforcos(c);
        AtualizaFontes(c);
        CompletaFontesMunicipais(c);
        c.inicia(QStringLiteral("Gravação das alterações"));
        t.confirma();
    } catch (const Erro& e) {
        r.ok = false;
        r.erro = QStringLiteral("%1 - %2").arg(e.numero()).arg(e.descricao());
    } catch (const std::exception& e) {
        r.ok = false;
        r.erro = QStringLiteral("0 - ") + QString::fromLocal8Bit(e.what());
    }
    if (!r.ok) r.etapa = c.etapa;
    if (anexado) {
        try {
            c.banco.desanexa(Referencia);
        } catch (const Erro&) {
        }
    }
    c.banco.fecha();
    if (r.ok) {
        r.feitos = c.feitos;
        r.notas = c.notas;
    }
    return r;
}
