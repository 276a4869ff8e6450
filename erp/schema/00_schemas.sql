-- Schemas of the ERP database stand-in, one per business area, and the role
-- that the report library enables for its session.

CREATE SCHEMA zepra;      -- common: current company, permissions, configuration, messages
CREATE SCHEMA zepra_fis;  -- companies, ledger accounts, accounting
CREATE SCHEMA zepra_fin;  -- banks, receivables, payables, advances, credits
CREATE SCHEMA zepra_mat;  -- materials, warehouses, stock, incoming and outgoing notes
CREATE SCHEMA zepra_ven;  -- sales
CREATE SCHEMA zepra_ger;  -- commitments and cost objects
CREATE SCHEMA zepra_nfe;  -- electronic invoices

-- Password hashing (crypt/gen_salt) lives in a schema of its own so that the
-- grants on the ERP schemas never reach it.
CREATE SCHEMA zepra_cripto;
CREATE EXTENSION pgcrypto WITH SCHEMA zepra_cripto;

-- Roles are cluster-wide while every database is loaded on its own, possibly
-- by two loads at once: create the role only when it is missing and accept
-- losing the race to a concurrent load.
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zepra_user') THEN
    CREATE ROLE zepra_user NOLOGIN;
  END IF;
EXCEPTION
  WHEN duplicate_object OR unique_violation THEN NULL;
END
$$;
