-- The session parameters the library reads in DBSync, in this order.
INSERT INTO zepra.zepra_session (name, c_value, n_value)
VALUES ('*BDE*LANGUAGE', $1, 1),
       ('*BDE*DEFAULT COMPANY', $2, 2),
       ('*BDE*SERVER NAME', $3, 3),
       ('*BDE*USER NAME', $4, 4)
