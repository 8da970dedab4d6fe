#include "AtualizaBancoOrgao.h"

#include "Contexto.h"
#include "Correcoes.h"
#include "Estrutura.h"
#include "Referencias.h"

#include <QDir>
#include <QFileInfo>

using namespace Atualizacao;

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
        c.banco = Banco::abre(arquivoBanco);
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
